#pragma once
// The preview window of a report: its pages one at a time, zoom (page width, whole
// page, steps), page navigation, the outline of the report's bookmarks (a click shows
// the entry's page), printing and saving as a PDF file.
#include <QDialog>
#include <QPrinter>

#include "lqt_pages.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lqt {

class Page_View;

class Preview_Dialog : public QDialog {
    Q_OBJECT
public:
    // title: the window title ("Druckliste <component>"); pdf_name: the suggested name
    // of a saved PDF file.
    Preview_Dialog(Pages pages, const QString& title, const QString& pdf_name, QWidget* parent = nullptr);
    ~Preview_Dialog() override;

    int page_count() const { return static_cast<int>(pages_.pages.size()); }
    int current_page() const { return current_; }
    // Device pixels per centimetre of the page now shown.
    double pixels_per_cm() const;
    QTreeWidget* outline() const { return outline_; }
    // The printer that the print action offers (kept between two prints).
    QPrinter& printer() { return printer_; }

    // The zoom steps in percent (100 %: the page at its size on the screen).
    static const QList<int>& Zoom_Steps();

public slots:
    void show_page(int page);
    void next_page();
    void previous_page();
    void first_page();
    void last_page();
    void fit_width();
    void fit_page();
    void zoom_in();
    void zoom_out();
    void set_zoom_percent(int percent);
    // Asks for a printer (QPrintDialog) and prints the chosen pages.
    void print();
    // Asks for a file name (QFileDialog) and writes the pages as a PDF file there.
    void save_pdf();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Zoom { page_width, whole_page, percent };
    void apply_zoom();
    void update_controls();
    void outline_clicked(QTreeWidgetItem* item);
    double screen_pixels_per_cm() const;

    Pages pages_;
    QString pdf_name_;
    int current_ = 0;
    Zoom zoom_ = Zoom::page_width;
    int percent_ = 100;
    QPrinter printer_;
    QTreeWidget* outline_ = nullptr;
    QScrollArea* area_ = nullptr;
    Page_View* view_ = nullptr;
    QSpinBox* page_number_ = nullptr;
    QLabel* page_total_ = nullptr;
    QComboBox* zoom_box_ = nullptr;
};

} // namespace lqt
