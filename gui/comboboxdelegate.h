#pragma once
// The list cell editor of the CLT layup dialog. The kind chooses the list:
//   0 floor screeds ("Frei" and three screeds)   1 layer directions
//   2 the four solid-timber materials            3..6 the grades of one material
// With a view given, the grade column (1) offers the grades of the material named in
// column 0 of the same row, and choosing a material in column 0 puts the first grade of
// that material into column 1.
#include <QItemDelegate>
#include <QStringList>
#include <memory>

class QAbstractItemView;
class QStringListModel;

class ComboBoxDelegate : public QItemDelegate {
    Q_OBJECT
public:
    ComboBoxDelegate(QObject* parent, int kind, QAbstractItemView* view);
    ~ComboBoxDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private slots:
    void emitCommitData();

private:
    // The grade list of material type 0..3; null for any other type.
    const QStringList* guete_liste(int material) const;

    QStringList liste_0;  // screeds (kind 0), directions (kind 1), else empty
    QStringList liste_1;  // material names of the types 0..3
    QStringList liste_2;  // grades of type 0
    QStringList liste_3;  // grades of type 1
    QStringList liste_4;  // grades of type 3
    QStringList liste_5;  // grades of type 2
    // The list the next editor shows; owned by the delegate.
    std::unique_ptr<QStringListModel> listen_model;
    QAbstractItemView* view;
};
