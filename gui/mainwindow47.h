#pragma once
#include <QMainWindow>

// The program's main window.
class MainWindow47 : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow47(QWidget* parent = nullptr);

    // Event-loop result when the user closes the window.
    static constexpr int EXIT_CLOSED = 32768;

public slots:
    // The input has been saved (connected to the data object's data_saved).
    void setClean();

protected:
    void closeEvent(QCloseEvent* event) override;
};
