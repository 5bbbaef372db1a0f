/*
 * Shows finished pages in a dialog with page buttons, zoom, an outline tree, printing and PDF
 * export. Every change of page or zoom sets current_, zoom_ or percent_ and then runs apply_zoom,
 * which works out the scale, hands the page to the view and brings the controls into line. The two
 * fitted zooms are worked out again when the dialog or its scroll area changes size, while a
 * percentage stays as it is.
 */
#include "lqt_preview_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "file_dialog_locale_qt.h"
#include "lqt_page_geometry.h"
#include "lqt_paint.h"
#include "lqt_print_qt.h"
#include "window_place_qt.h"

namespace lqt {

namespace {

constexpr int PAGE_GAP = 12;          // pixels around the page in the view
constexpr int ZOOM_BOX_PAGE_WIDTH = 0;
constexpr int ZOOM_BOX_WHOLE_PAGE = 1;

} // namespace

// The page shown on the screen, drawn at the dialog's zoom.
class Page_View : public QWidget {
public:
    explicit Page_View(QWidget* parent) : QWidget(parent) {}

    // Hides QWidget::show(). The page is borrowed, not copied, so it must outlive its display. The
    // fixed size, paper plus a gap on each side, is what gives the scroll area its scrolling
    // range.
    void show(const Page* page, double pixels_per_cm) {
        page_ = page;
        pixels_per_cm_ = pixels_per_cm;
        const QSize paper = paper_size();
        setFixedSize(paper.width() + 2 * PAGE_GAP, paper.height() + 2 * PAGE_GAP);
        update();
    }
    double pixels_per_cm() const { return pixels_per_cm_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const QRect paper(QPoint(PAGE_GAP, PAGE_GAP), paper_size());
        p.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 80));
        p.fillRect(paper, Qt::white);
        if (!page_) return;
        // The origin moves to the paper's corner and the clip to its edges, so the page is painted
        // in its own coordinates and nothing spills into the gap.
        p.translate(paper.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), paper.size()));
        Paint_Page(p, *page_, pixels_per_cm_);
    }

private:
    QSize paper_size() const {
        return QSize(static_cast<int>(std::lround(PAGE_WIDTH * pixels_per_cm_)),
                     static_cast<int>(std::lround(PAGE_HEIGHT * pixels_per_cm_)));
    }
    const Page* page_ = nullptr;
    double pixels_per_cm_ = 10.0;
};

// Must stay in ascending order: the zoom buttons take the first step that fits, and
// set_zoom_percent uses the two ends as its limits.
const QList<int>& Preview_Dialog::Zoom_Steps() {
    static const QList<int> steps = {25, 50, 75, 100, 125, 150, 200, 300, 400};
    return steps;
}

Preview_Dialog::Preview_Dialog(Pages pages, const QString& title, const QString& pdf_name, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), pdf_name_(pdf_name), printer_(QPrinter::HighResolution) {
    setWindowTitle(title);
    Prepare_Printer(printer_, title);
    // An empty list gets one blank page, so that current_ = 0 always names a page and the page
    // number's range is not empty.
    if (pages_.pages.empty()) pages_.pages.resize(1);

    auto tool = [this](const QString& text, const QString& tip, void (Preview_Dialog::*slot)()) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    auto* bar = new QHBoxLayout;
    bar->addWidget(tool(QStringLiteral("|<"), QStringLiteral("Erste Seite"), &Preview_Dialog::first_page));
    bar->addWidget(tool(QStringLiteral("<"), QStringLiteral("Vorige Seite"), &Preview_Dialog::previous_page));
    page_number_ = new QSpinBox(this);
    page_number_->setRange(1, page_count());
    page_number_->setAccessibleName(QStringLiteral("Seite"));
    // The box counts from 1, show_page from 0.
    connect(page_number_, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int n) { show_page(n - 1); });
    bar->addWidget(page_number_);
    page_total_ = new QLabel(QStringLiteral("von %1").arg(page_count()), this);
    bar->addWidget(page_total_);
    bar->addWidget(tool(QStringLiteral(">"), QStringLiteral("Nächste Seite"), &Preview_Dialog::next_page));
    bar->addWidget(tool(QStringLiteral(">|"), QStringLiteral("Letzte Seite"), &Preview_Dialog::last_page));
    bar->addSpacing(16);
    bar->addWidget(tool(QStringLiteral("\u2212"), QStringLiteral("Verkleinern"), &Preview_Dialog::zoom_out));
    zoom_box_ = new QComboBox(this);
    zoom_box_->addItem(QStringLiteral("Seitenbreite"));
    zoom_box_->addItem(QStringLiteral("Ganze Seite"));
    for (int step : Zoom_Steps()) zoom_box_->addItem(QStringLiteral("%1 %").arg(step), step);
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // update_controls can set the box without starting another zoom.
    connect(zoom_box_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index == ZOOM_BOX_PAGE_WIDTH) fit_width();
        else if (index == ZOOM_BOX_WHOLE_PAGE) fit_page();
        else set_zoom_percent(zoom_box_->itemData(index).toInt());
    });
    bar->addWidget(zoom_box_);
    bar->addWidget(tool(QStringLiteral("+"), QStringLiteral("Vergrößern"), &Preview_Dialog::zoom_in));
    bar->addStretch(1);

    outline_ = new QTreeWidget(this);
    outline_->setHeaderHidden(true);
    outline_->setColumnCount(1);
    std::vector<QTreeWidgetItem*> parents;
    for (const Outline_Entry& e : pages_.outline) {
        // Holds the chain of items above the next entry, cut to the entry's level. Levels 0, 1, 1,
        // 0 give A, then B and C both under A, then D at the top. The minimum keeps a skipped
        // level from growing the chain with null items: a 2 right after a 0 becomes a child of
        // that 0.
        parents.resize(std::min<std::size_t>(parents.size(), static_cast<std::size_t>(e.level)));
        auto* item = parents.empty() ? new QTreeWidgetItem(outline_) : new QTreeWidgetItem(parents.back());
        item->setText(0, e.title);
        item->setData(0, Qt::UserRole, e.page);
        parents.push_back(item);
    }
    outline_->expandAll();
    connect(outline_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { outline_clicked(item); });
    connect(outline_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { outline_clicked(item); });

    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignHCenter);
    area_->setBackgroundRole(QPalette::Dark);
    view_ = new Page_View(area_);
    area_->setWidget(view_);
    // The fitted zooms depend on the view's size, which it has only once the dialog is
    // laid out and shown: they are computed again whenever the view changes its size.
    area_->installEventFilter(this);

    auto* split = new QSplitter(this);
    split->addWidget(outline_);
    split->addWidget(area_);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 700});
    if (pages_.outline.empty()) outline_->hide();

    auto* buttons = new QDialogButtonBox(this);
    auto* print_button = buttons->addButton(QStringLiteral("Drucken\u2026"), QDialogButtonBox::ActionRole);
    auto* pdf_button = buttons->addButton(QStringLiteral("Als PDF speichern\u2026"), QDialogButtonBox::ActionRole);
    auto* close_button = buttons->addButton(QStringLiteral("Schlie\u00DFen"), QDialogButtonBox::RejectRole);
    connect(print_button, &QPushButton::clicked, this, &Preview_Dialog::print);
    connect(pdf_button, &QPushButton::clicked, this, &Preview_Dialog::save_pdf);
    connect(close_button, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    // Whole on the screen, with the buttons at its foot: a smaller screen gets a
    // smaller window.
    Window_Open_Whole(this, QSize(1000, 800));
    // Comes last because it uses the view, the scroll area, the page number and the zoom box,
    // which must all exist.
    apply_zoom();
}

Preview_Dialog::~Preview_Dialog() = default;

// 100 % means the screen's logical resolution: 96 dots per inch give about 37.8 pixels per
// centimetre.
double Preview_Dialog::screen_pixels_per_cm() const { return logicalDpiX() / 2.54; }

double Preview_Dialog::pixels_per_cm() const { return view_->pixels_per_cm(); }

void Preview_Dialog::apply_zoom() {
    double ppc = screen_pixels_per_cm() * percent_ / 100.0;
    // The viewport's size as if no scroll bars were shown, so a bar that appears or vanishes does
    // not change the fitted scale and set off another round.
    const QSize room = area_->maximumViewportSize() - QSize(2 * PAGE_GAP, 2 * PAGE_GAP);
    // Room for the vertical bar is always set aside: 700 pixels with a 16 pixel bar leave 684 for
    // the page's width. The lower bound of 1 covers a view that is not laid out yet.
    const double width_fit = std::max(1.0, double(room.width() - area_->verticalScrollBar()->sizeHint().width())) / PAGE_WIDTH;
    if (zoom_ == Zoom::page_width) ppc = width_fit;
    else if (zoom_ == Zoom::whole_page) ppc = std::min(std::max(1.0, double(room.width())) / PAGE_WIDTH,
                                                      std::max(1.0, double(room.height())) / PAGE_HEIGHT);
    view_->show(&pages_.pages[current_], std::max(ppc, 0.5));
    update_controls();
}

void Preview_Dialog::update_controls() {
    // Without the blocker setValue would call show_page again from within the update.
    const QSignalBlocker block_page(page_number_);
    page_number_->setValue(current_ + 1);
    const QSignalBlocker block_zoom(zoom_box_);
    if (zoom_ == Zoom::page_width) zoom_box_->setCurrentIndex(ZOOM_BOX_PAGE_WIDTH);
    else if (zoom_ == Zoom::whole_page) zoom_box_->setCurrentIndex(ZOOM_BOX_WHOLE_PAGE);
    else {
        const int i = zoom_box_->findData(percent_);
        if (i >= 0) zoom_box_->setCurrentIndex(i);
    }
}

void Preview_Dialog::show_page(int page) {
    // Out-of-range pages stop at the ends, so the next and previous buttons need no check of their
    // own.
    current_ = std::clamp(page, 0, page_count() - 1);
    apply_zoom();
    // A new page starts at its top; a mere change of zoom does not come through here.
    area_->verticalScrollBar()->setValue(0);
}

void Preview_Dialog::next_page() { show_page(current_ + 1); }
void Preview_Dialog::previous_page() { show_page(current_ - 1); }
void Preview_Dialog::first_page() { show_page(0); }
void Preview_Dialog::last_page() { show_page(page_count() - 1); }

void Preview_Dialog::fit_width() {
    zoom_ = Zoom::page_width;
    apply_zoom();
}

void Preview_Dialog::fit_page() {
    zoom_ = Zoom::whole_page;
    apply_zoom();
}

void Preview_Dialog::set_zoom_percent(int percent) {
    zoom_ = Zoom::percent;
    percent_ = std::clamp(percent, Zoom_Steps().front(), Zoom_Steps().back());
    apply_zoom();
}

void Preview_Dialog::zoom_in() {
    // Measured from the scale really drawn, so stepping also works from a fitted zoom: at 83 % the
    // next step up is 100, the next down 75. The half per cent of tolerance keeps a rounding error
    // at 100 from choosing 100 again.
    const double now = pixels_per_cm() / screen_pixels_per_cm() * 100.0;
    for (int step : Zoom_Steps())
        if (step > now + 0.5) return set_zoom_percent(step);
    set_zoom_percent(Zoom_Steps().back());
}

void Preview_Dialog::zoom_out() {
    const double now = pixels_per_cm() / screen_pixels_per_cm() * 100.0;
    for (auto it = Zoom_Steps().rbegin(); it != Zoom_Steps().rend(); ++it)
        if (*it < now - 0.5) return set_zoom_percent(*it);
    set_zoom_percent(Zoom_Steps().front());
}

void Preview_Dialog::outline_clicked(QTreeWidgetItem* item) {
    if (item) show_page(item->data(0, Qt::UserRole).toInt());
}

void Preview_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (zoom_ != Zoom::percent) apply_zoom();
}

bool Preview_Dialog::eventFilter(QObject* watched, QEvent* event) {
    // Dragging the splitter resizes the area but not the dialog, so resizeEvent alone would miss
    // it. The event is only observed, and still reaches the area.
    if (watched == area_ && event->type() == QEvent::Resize && zoom_ != Zoom::percent) apply_zoom();
    return QDialog::eventFilter(watched, event);
}

void Preview_Dialog::print() {
    // Only a failure is reported; any other result closes the matter silently.
    if (Print_With_Dialog(pages_, printer_, current_, this) == Print_Result::failed)
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Die Druckliste kann nicht gedruckt werden."));
}

void Preview_Dialog::save_pdf() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog ask(this, QStringLiteral("Als PDF speichern"), folder + QLatin1Char('/') + pdf_name_,
                    QStringLiteral("PDF-Dateien (*.pdf)"));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .pdf.
    ask.setDefaultSuffix(QStringLiteral("pdf"));
    Files_In_Dialog_Locale(&ask);
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty()) return;
    QString error;
    if (!Write_Pdf(pages_, ask.selectedFiles().first(), &error))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Die PDF-Datei kann nicht geschrieben werden:\n%1").arg(error));
}

} // namespace lqt
