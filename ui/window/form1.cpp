/*
 * Builds the editor's window from a layout table, fills it with its start-up values and connects
 * its events. The constructor runs these stages in a fixed order: buildControls sets the control
 * pointers that Form_Load and connectHandlers use, and the handlers are connected last, so nothing
 * that Form_Load changes can reach them. The document is the source of the map's size: at start-up
 * the grid takes it from there, and a size chosen later in a list goes to the document, not
 * straight to the grid.
 */
#include "form1.h"

#include "controls/choice_combo_box.h"
#include "field_types.h"
#include "layout/control_factory.h"
#include "layout/form_controls.h"
#include "layout/form_layout.h"
#include "layout/twips.h"
#include "map/map_grid.h"
#include "map_size.h"
#include "palette/field_type_keys.h"
#include "palette/palette_picture.h"
#include "pictures.h"
#include "unit_catalogue.h"
#include "window_accessible.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int columnWidthTwips = 250;
// The layout's 17-pixel labels and 19-pixel text boxes were made for a small font with
// the metrics of a classic Windows dialog font.
constexpr qreal fontPointSize = 8.25;
// In order of preference: Qt takes the first family that is installed.
const QStringList fontFamilies{u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"Arial"_s};

void styleCredits(QLabel *title, QLabel *address, QLabel *copyright)
{
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    for (QLabel *label : {title, address, copyright})
        label->setAlignment(Qt::AlignCenter);
    // The palette is changed as a copy and set back, which leaves the label's other colours as
    // they were.
    for (QLabel *label : {address, copyright}) {
        QPalette blue = label->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        label->setPalette(blue);
    }
}

// The text field that shows a world setting: a text box, or a list's own field.
QLineEdit *textFieldOf(QWidget *control)
{
    // A combo box has a line edit only while it is editable. For any other one, as for a control
    // that is no text box, the result is null, which buildControls does not let pass.
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

// A screen reader names each box by the label beside it, or by its frame's caption.
void nameForScreenReaders(const FormControls &controls)
{
    // Needs every control to exist already, since a label may stand in the table before the box it
    // names.
    for (const ControlLayout &layout : form1Layout) {
        if (layout.buddy.isEmpty())
            continue;
        QWidget *named = controls.get(layout.buddy);
        named->setAccessibleName(layout.text.trimmed().toString());
        // Only a QLabel can have a buddy; any other kind of control just lends its text as the
        // name.
        if (layout.kind == ControlKind::Label)
            controls.get<QLabel>(layout.name)->setBuddy(named);
    }
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so the window gets only those listed
// here: a system menu and a close button, with none to minimise or maximise a window of fixed
// size.
Form1::Form1(const QString &saveFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_document(saveFolder)
{
    installWindowAccessible();
    setWindowIcon(insectIcon());
    QFont small = font();
    small.setFamilies(fontFamilies);
    small.setPointSizeF(fontPointSize);
    setFont(small);
    setFixedSize(twipsToPixels(form1ClientWidthTwips), twipsToPixels(form1ClientHeightTwips));
    buildControls();
    Form_Load();
    connectHandlers();
    // The window is not shown yet; the grid receives the keyboard once the window becomes active.
    plac->setFocus();
}

void Form1::buildControls()
{
    FormControls controls;
    TabOrder tabOrder;
    for (const ControlLayout &layout : form1Layout) {
        // A container is looked up among the controls made so far, so it must stand before its
        // contents in the table.
        QWidget *container = layout.container.isEmpty() ? this : controls.get(layout.container);
        QWidget *created = createControl(layout, container);
        controls.add(layout.name, created);
        // A control with a negative index takes no part in the order set below.
        if (layout.tabIndex >= 0)
            tabOrder.emplace_back(layout.tabIndex, created);
        if (layout.setting)
            m_settingBoxes[std::size_t(*layout.setting)] = textFieldOf(created);
    }
    // A slot is still null when the table leaves a setting out or gives it to a control without a
    // text field. Stopping at start-up keeps later code from meeting a null box.
    if (std::ranges::find(m_settingBoxes, nullptr) != m_settingBoxes.end())
        qFatal("The window's layout has no text field for every world setting");
    // The pictures add their own tab indexes, so they must be there before the sort.
    addPalette(controls.get(imgFieldLayout.container), tabOrder);
    // Pairs compare by index first and then by pointer, so two controls with the same index would
    // follow each other in no fixed order.
    std::sort(tabOrder.begin(), tabOrder.end());
    // Links neighbours from the front: indexes 3, 7 and 9 give the calls (3, 7) and (7, 9).
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    keepControls(controls);
    nameForScreenReaders(controls);
    // Must follow keepControls, which sets these pointers, and nameForScreenReaders, whose names
    // from the table would otherwise replace these.
    plac->setAccessibleName(u"Mapa světa"_s);
    cmdOpen->setAccessibleName(u"Otevřít svět"_s);
    cmdSaveAs->setAccessibleName(u"Uložit svět jako"_s);
}

// One picture for each field type, named and described by it, in one exclusive group
// whose ids are the field types.
void Form1::addPalette(QWidget *frame, TabOrder &tabOrder)
{
    m_fieldTypeGroup = new QButtonGroup(this);
    for (int i = 0; i < int(imgField.size()); ++i) {
        const QString name = fieldTypes[i].name.toString();
        imgField[i] = new PalettePicture(fieldTile(i), frame);
        imgField[i]->setObjectName(u"imgField%1"_s.arg(i));
        imgField[i]->setToolTip(name);
        imgField[i]->setAccessibleName(name);
        imgField[i]->setAccessibleDescription(u"Typ pole"_s);
        imgField[i]->setGeometry(twipsToPixels(imgFieldLayout.left + i * imgFieldLayout.step,
                                               imgFieldLayout.top, imgFieldLayout.size,
                                               imgFieldLayout.size));
        tabOrder.emplace_back(imgFieldLayout.firstTabIndex + i, imgField[i]);
        // The id is given because the group would otherwise assign negative ones, which are no
        // field types.
        m_fieldTypeGroup->addButton(imgField[i], i);
    }
}

// The lookup ends with buildControls, so the controls needed later are kept as members. The credit
// labels are styled once and not kept.
void Form1::keepControls(const FormControls &controls)
{
    plac = controls.get<MapGrid>(u"plac");
    lblFieldType = controls.get<QLabel>(u"lblFieldType");
    lblStatus = controls.get<QLabel>(u"lblStatus");
    cmbSirka = controls.get<ChoiceComboBox>(u"cmbSirka");
    cmbVyska = controls.get<ChoiceComboBox>(u"cmbVyska");
    cmbUnits = controls.get<ChoiceComboBox>(u"cmbUnits");
    txtUnitCount = controls.get<QLineEdit>(u"txtUnitCount");
    cmdSave = controls.get<QPushButton>(u"cmdSave");
    cmdOpen = controls.get<QPushButton>(u"cmdOpen");
    cmdSaveAs = controls.get<QPushButton>(u"cmdSaveAs");
    styleCredits(controls.get<QLabel>(u"Label7"), controls.get<QLabel>(u"Label5"),
                 controls.get<QLabel>(u"Label6"));
}

void Form1::connectHandlers()
{
    connect(cmbSirka, &ChoiceComboBox::itemChosen, this, &Form1::cmbSirka_Click);
    connect(cmbVyska, &ChoiceComboBox::itemChosen, this, &Form1::cmbVyska_Click);
    // idClicked reports clicks only: a picture checked by setChecked, as in Form_Load, does not
    // run this handler.
    connect(m_fieldTypeGroup, &QButtonGroup::idClicked, this, &Form1::imgField_Click);
    for (int i = 0; i < int(imgField.size()); ++i) {
        connect(imgField[i], &PalettePicture::MouseDown, this,
                [this, i] { imgField_MouseDown(i); });
        connect(imgField[i], &PalettePicture::MouseUp, this, [this, i] { imgField_MouseUp(i); });
    }
    // Installed on the grid and the pictures but not on the text boxes, where a typed digit must
    // stay text.
    auto *fieldTypeKeys = new FieldTypeKeys(*m_fieldTypeGroup, this);
    plac->installEventFilter(fieldTypeKeys);
    for (PalettePicture *picture : imgField)
        picture->installEventFilter(fieldTypeKeys);
    connect(plac, &MapGrid::Click, this, &Form1::plac_Click);
    connect(plac, &MapGrid::ShiftClick, this, &Form1::plac_ShiftClick);
    connect(plac, &MapGrid::RightClick, this, &Form1::plac_RightClick);
    connect(plac, &MapGrid::KeyUp, this, &Form1::plac_KeyUp);
    connect(plac, &MapGrid::DblClick, this, &Form1::plac_DblClick);
    connect(plac, &MapGrid::SelChange, this, &Form1::plac_SelChange);
    cmdSave->setShortcut(QKeySequence::Save);
    connect(cmdSave, &QPushButton::clicked, this, &Form1::cmdSave_Click);
    connectOpening();
    connectSavingAs();
    connectWorld();
    connectHistory();
}

void Form1::Form_Load()
{
    imgField[0]->setChecked(true); // selectedFieldType is 0
    QStringList sides;
    for (int n = minMapSide; n <= maxMapSide; ++n)
        sides << QString::number(n);
    cmbSirka->appendItemsKeepingText(sides);
    cmbVyska->appendItemsKeepingText(sides);
    // Takes the size from the document, so the grid and the world agree before any event is
    // handled.
    setMapSize(m_document.world().cols, m_document.world().rows);
    plac->setToolTipText(
        u"1 klik = nastavení políčka na vybraný typ (dvojklik = vyčištění políčka)\n"
        u"Shift+klik, Shift+mezerník, Shift+Enter = vyplnění oblasti stejných políček\n"
        u"pravý klik, K = převzetí obsahu políčka do palety\n"
        u"1–4 = výběr typu pole"_s);
    QStringList units;
    for (QStringView unit : unitCatalogue)
        units << unit.toString();
    cmbUnits->appendItemsKeepingText(units);
}

void Form1::ResizeColumns()
{
    for (int i = 0; i < plac->Cols(); ++i)
        plac->setColWidth(i, columnWidthTwips);
}

void Form1::setMapSize(int cols, int rows)
{
    plac->setCols(cols);
    plac->setRows(rows);
    // Comes after setCols, since the loop covers just the columns that the grid has by then.
    ResizeColumns();
}

void Form1::cmbSirka_Click()
{
    // Only the width is new; the rows are the document's own. cmbVyska_Click does the reverse.
    resizeMap(cmbSirka->currentText().toInt(), m_document.world().rows);
}

void Form1::cmbVyska_Click()
{
    resizeMap(m_document.world().cols, cmbVyska->currentText().toInt());
}

// A list shows the item chosen already when it reports the choice, and the world has
// its text.
void Form1::resizeMap(int cols, int rows)
{
    const WorldSnapshot &world = m_document.world();
    // Both texts go along with the numbers, though only one side was chosen, and so does the field
    // that is current before the change.
    m_document.resizeMap({.cols = cols,
                          .rows = rows,
                          .widthText = world.setting(WorldSetting::Width),
                          .heightText = world.setting(WorldSetting::Height)},
                         currentField());
}
