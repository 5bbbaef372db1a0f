#include "optionsdialog.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLabel>

#include "app/druckeinstellungen.h"
#include "foundation/typed_text.h"
#include "helpview.h"
#include "ui_optionsdialog.h"

namespace {

// The remarks cut to the length the remarks file keeps. A character outside the basic
// plane is never split in two: half of it would reach the file as a stray sign.
QString Vorbemerkungen_Gekuerzt(const QString& text) {
    if (text.size() <= VORBEMERKUNGEN_MAX) return text;
    int laenge = VORBEMERKUNGEN_MAX;
    if (text.at(laenge - 1).isHighSurrogate()) --laenge;
    return text.left(laenge);
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent, DRUCKEINSTELLUNGEN* druck)
    : QDialog(parent), ui(new Ui_OptionsDialog), vorbemerkungen_geaendert(false), druck(druck) {
    ui->setupUi(this);
    connect(ui->cb_Vorbemerkungen, SIGNAL(stateChanged(int)), this, SLOT(setActivitys()));
    connect(ui->pb_Vorbemerkungen, SIGNAL(clicked()), this, SLOT(VorbemerkungenClicked()));
    connect(ui->buttonBox, SIGNAL(helpRequested()), this, SLOT(show_helpview()));
    data2maske();
    adjustSize();
}

OptionsDialog::~OptionsDialog() {
    delete ui;
}

void OptionsDialog::data2maske() {
    const auto bit = [this](int b) { return (druck->flags & b) != 0; };
    ui->gbAnsicht->setChecked(bit(DRUCK_GRUNDRISS));
    ui->gbSchnitt->setChecked(bit(DRUCK_SCHNITT));
    ui->cb_NAD->setChecked(bit(DRUCK_NAD_PARAMETER));
    ui->cb_skizze_rand->setChecked(bit(DRUCK_RANDABSTAENDE));
    ui->rbPrintalleLK->setChecked(bit(DRUCK_ALLE_KOMBIS));
    ui->rbPrintMassgebendLK->setChecked(!bit(DRUCK_ALLE_KOMBIS));
    ui->cb_Vorbemerkungen->setChecked(bit(DRUCK_VORBEMERKUNGEN));
    vorbemerkungen = druck->vorbemerkungen;
    ui->sb_draufsicht_breite->setValue(druck->grundriss_breite);
    ui->sb_draufsicht_hoehe->setValue(druck->grundriss_hoehe);
    ui->sb_schnitt_breite->setValue(druck->schnitt_breite);
    ui->sb_schnitt_hoehe->setValue(druck->schnitt_hoehe);
}

void OptionsDialog::VorbemerkungenClicked() {
    QInputDialog editor(this);
    editor.setWindowTitle(tr("Vorbemerkungen"));
    editor.setLabelText(tr("Text:"));
    editor.setOption(QInputDialog::UsePlainTextEditForTextInput);
    editor.setTextValue(vorbemerkungen);
    // The remarks file keeps every character, the report cannot print some of them: the
    // editor says at once what the report prints instead.
    auto* hinweis = new QLabel(&editor);
    hinweis->setObjectName(QStringLiteral("lb_Bericht_Ersatz"));
    hinweis->setWordWrap(true);
    if (auto* box = qobject_cast<QBoxLayout*>(editor.layout())) box->insertWidget(box->count() - 1, hinweis);
    const auto zeigen = [hinweis](const QString& text) {
        const QString note = Typed_Text_Note(text, Text_Field::Report);
        hinweis->setText(note);
        hinweis->setVisible(!note.isEmpty());
    };
    connect(&editor, &QInputDialog::textValueChanged, hinweis, zeigen);
    zeigen(vorbemerkungen);
    // Wide enough for a line of the report and the note beside the editor's text.
    editor.resize(editor.sizeHint().expandedTo(QSize(560, 320)));
    if (editor.exec() != QDialog::Accepted) return;
    vorbemerkungen = Vorbemerkungen_Gekuerzt(editor.textValue());
    vorbemerkungen_geaendert = true;
}

void OptionsDialog::accept() {
    druck->flags = 0;
    if (ui->gbAnsicht->isChecked()) druck->flags |= DRUCK_GRUNDRISS;
    if (ui->gbSchnitt->isChecked()) druck->flags |= DRUCK_SCHNITT;
    if (ui->cb_skizze_rand->isChecked()) druck->flags |= DRUCK_RANDABSTAENDE;
    if (ui->cb_NAD->isChecked()) druck->flags |= DRUCK_NAD_PARAMETER;
    if (ui->cb_Vorbemerkungen->isChecked()) druck->flags |= DRUCK_VORBEMERKUNGEN;
    if (ui->rbPrintalleLK->isChecked()) druck->flags |= DRUCK_ALLE_KOMBIS;
    if (vorbemerkungen_geaendert) druck->vorbemerkungen = vorbemerkungen;
    // The sizes of a sketch that is not printed are kept for when it is printed again.
    druck->grundriss_breite = ui->sb_draufsicht_breite->value();
    druck->grundriss_hoehe = ui->sb_draufsicht_hoehe->value();
    druck->schnitt_breite = ui->sb_schnitt_breite->value();
    druck->schnitt_hoehe = ui->sb_schnitt_hoehe->value();
    QDialog::accept();
}

void OptionsDialog::shrink() {
    adjustSize();
}

void OptionsDialog::setActivitys() {}

void OptionsDialog::show_helpview() {
    Helpview("Optionen");
}
