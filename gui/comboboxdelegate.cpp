/*
 * Offers combo boxes as cell editors and writes the choice back to the model. The constructor
 * fills the lists and puts the one for its kind into listen_model; createEditor copies that list
 * into a new box, after exchanging it for the grades of the row's material where a view is given.
 * A choice in the box is committed at once through emitCommitData, and setModelData then resets
 * the grade when the material has changed.
 */
#include "comboboxdelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringListModel>

#include "catalogues/mat_names.h"

namespace {

constexpr int SPALTE_MATERIAL = 0;
constexpr int SPALTE_GUETE = 1;
constexpr int MATERIALIEN = 4;  // softwood, hardwood, glulam EC, glulam DIN

// Grade names of a material type, i = 0..anzahl-1. The names are plain 8-bit texts.
QStringList Guete_Namen(MAT_TYP typ, int anzahl) {
    QStringList namen;
    for (int i = 0; i < anzahl; ++i) namen << QString::fromLatin1(Mat_Guete_Name(typ, i));
    return namen;
}

} // namespace

ComboBoxDelegate::ComboBoxDelegate(QObject* parent, int kind, QAbstractItemView* view)
    : QItemDelegate(parent), listen_model(std::make_unique<QStringListModel>()), view(view) {
    if (kind == 0)
        liste_0 = QStringList{QStringLiteral("Frei"), QStringLiteral("Zement-Estrich"),
                              QStringLiteral("Anhydrit-Estrich"), QStringLiteral("Gussasphalt-Estrich")};
    else if (kind == 1)
        liste_0 = QStringList{QStringLiteral("x-Richtung"), QStringLiteral("y-Richtung")};
    // The position of a name in liste_1 is its material type's number, and guete_liste is asked
    // with such positions, so the order must stay that of MAT_TYP.
    for (int k = 0; k < MATERIALIEN; ++k) liste_1 << QString::fromLatin1(Mat_Name(static_cast<MAT_TYP>(k), -1));
    liste_2 = Guete_Namen(MAT_TYP(0), 12);
    liste_3 = Guete_Namen(MAT_TYP(1), 8);
    // List numbers and type numbers part here: type 3 goes to liste_4 and type 2 to liste_5.
    // guete_liste and the switch below must keep the same pairing.
    liste_4 = Guete_Namen(MAT_TYP(3), 8);
    liste_5 = Guete_Namen(MAT_TYP(2), 14);

    switch (kind) {
    case 2: listen_model->setStringList(liste_1); break;
    case 3: listen_model->setStringList(liste_2); break;
    case 4: listen_model->setStringList(liste_3); break;
    case 5: listen_model->setStringList(liste_4); break;
    case 6: listen_model->setStringList(liste_5); break;
    default: listen_model->setStringList(liste_0); break;
    }
}

ComboBoxDelegate::~ComboBoxDelegate() = default;

const QStringList* ComboBoxDelegate::guete_liste(int material) const {
    switch (material) {
    case 0: return &liste_2;
    case 1: return &liste_3;
    case 2: return &liste_5;
    case 3: return &liste_4;
    default: return nullptr;
    }
}

QWidget* ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* box = new QComboBox(parent);
    if (view && view->model() && index.column() == SPALTE_GUETE) {
        const QModelIndex material = view->model()->index(index.row(), SPALTE_MATERIAL, index.parent());
        // A name that is not in liste_1 gives -1, for which guete_liste returns null; the second
        // name gives 1 and so liste_3.
        if (const QStringList* gueten = guete_liste(liste_1.indexOf(material.data(Qt::EditRole).toString())))
            listen_model->setStringList(*gueten);
    }
    box->addItems(listen_model->stringList());
    box->setFrame(false);
    // Commits as soon as the user chooses, without waiting for the editor to close.
    // setCurrentIndex in setEditorData does not emit activated, so loading the box commits
    // nothing.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &ComboBoxDelegate::emitCommitData);
    return box;
}

void ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    // A text missing from the list gives -1, which leaves the box without a selection.
    box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString()));
}

void ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString vorher = index.data(Qt::EditRole).toString();
    model->setData(index, box->currentText(), Qt::EditRole);
    if (index.column() != SPALTE_MATERIAL || !view || !view->model()) return;
    // A new material starts with its first grade: the old grade belongs to another table.
    // The same material committed again (an editor that Tab opened and left) keeps the
    // grade the user chose.
    if (index.data(Qt::EditRole).toString() == vorher) return;
    // The position in the box serves as the material type, which holds as long as column 0 is
    // edited with the list of kind 2.
    const QStringList* gueten = guete_liste(box->findText(index.data(Qt::EditRole).toString()));
    if (!gueten || gueten->isEmpty()) return;
    QAbstractItemModel* tabelle = view->model();
    tabelle->setData(tabelle->index(index.row(), SPALTE_GUETE, index.parent()), gueten->first(), Qt::EditRole);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

// One delegate can serve the boxes of several cells; sender() tells which one was used, so this
// works only when called through a signal.
void ComboBoxDelegate::emitCommitData() { emit commitData(qobject_cast<QWidget*>(sender())); }
