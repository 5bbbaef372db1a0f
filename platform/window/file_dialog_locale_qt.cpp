/*
 * Puts a proxy model between a file dialog's own model and its list, which rewrites the display
 * text of the size and date columns in the dialog's locale and passes every other request through.
 */
#include "file_dialog_locale_qt.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>

namespace {

// The file model's columns: name, size, type, date modified.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

class Locale_Files : public QIdentityProxyModel {
public:
    explicit Locale_Files(QWidget* dialog) : QIdentityProxyModel(dialog), dialog_(dialog) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const int column = index.column();
        if (role != Qt::DisplayRole || !files || !dialog_ || (column != kSizeColumn && column != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        // The file model knows only its own indexes, so the proxy's index is mapped before dates
        // and sizes are asked for.
        const QModelIndex file = mapToSource(index);
        const QLocale locale = dialog_->locale();
        if (column == kDateColumn) return locale.toString(files->lastModified(file), QLocale::ShortFormat);
        // A folder has no size to show.
        if (files->isDir(file)) return QIdentityProxyModel::data(index, role);
        return locale.formattedDataSize(files->size(file));
    }

private:
    // Goes null with the dialog; data then falls back to the model's own text.
    QPointer<QWidget> dialog_;
};

} // namespace

void Files_In_Dialog_Locale(QFileDialog* dialog) {
    if (dialog) dialog->setProxyModel(new Locale_Files(dialog));
}
