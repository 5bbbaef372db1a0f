#pragma once
// The window of a property sheet for a person at the screen: a dialog at the sheet's
// rectangle whose background is a canvas (what the drawing calls paint, with the
// scrollable areas on it), and one widget per element, placed absolutely.
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <map>
#include <optional>

#include "prop_sheet_model.h"

class QTimer;

class Sheet_Dialog : public QDialog {
public:
    Sheet_Dialog(int sheet, QWidget* parent);
    ~Sheet_Dialog() override;

    int Sheet_Number() const { return sheet_; }
    QImage& Canvas_Image() { return image_; }
    // The screen point of the canvas's top-left pixel (the sheet's place now).
    QPoint Screen_Origin() const;
    // The widget of an element (null: it has none).
    QWidget* Widget_Of(int element) const;

    // Runs until an element's code; writes the bound variables; returns the code.
    int Edit();
    // An element with a code was used: ends the edit, or keeps the code for the next.
    void Finish(int code);
    bool Editing() const { return loop_ != nullptr; }

    // Creates or updates the element's widget.
    void Sync_Element(platform::Element& e);
    void Drop_Element(int element);
    void Apply_Settings();
    void Snap(platform::Element& e);
    void Canvas_Changed();
    // Mouse on the canvas (local position).
    void Canvas_Mouse(QPoint local, Qt::MouseButtons buttons, int wheel, bool press, bool move);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Sheet* Model() const;
    // What the window manager's frame adds round the inside, for the sheets placed next.
    void Note_Frame();
    // The active escape area at a defined point, the last added first (null: none).
    const platform::Element* Escape_Area_At(QPoint defined, bool moves_only) const;
    void Refresh_Values();
    void Write_Values();
    void Show_Value(const platform::Element& e);
    void Write_Value(platform::Element& e);
    QWidget* Make_Widget(platform::Element& e);
    void Place(platform::Element& e, QWidget* w);

    int sheet_;
    QImage image_;
    QWidget* canvas_;
    std::map<int, QWidget*> widgets_;
    QEventLoop* loop_ = nullptr;
    int result_ = 0;
    std::optional<int> pending_;
    bool placing_ = false;
    QTimer* always_timer_;
    QTimer* sometimes_timer_;
};

// The dialog of a sheet (null when it has none).
Sheet_Dialog* Sheet_Dialog_Of(int sheet);
