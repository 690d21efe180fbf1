#include "control_factory.h"

#include "built_terrain.h"
#include "controls/character_limit.h"
#include "controls/choice_combo_box.h"
#include "controls/command_button.h"
#include "form_layout.h"
#include "map/map_grid.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {

void fill(QLineEdit *box, const ControlLayout &layout)
{
    box->setText(initialTextOf(layout).toString());
    limitCharacters(box, maxLengthOf(layout), layout.refused);
}

QLineEdit *createTextBox(const ControlLayout &layout, QWidget *container)
{
    auto *box = new QLineEdit(container);
    // The line at the top, as Windows draws a one-line box: the tall description box
    // must not look like a box of many lines with its one line centred.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fill(box, layout);
    return box;
}

ChoiceComboBox *createComboBox(const ControlLayout &layout, QWidget *container)
{
    auto *list = new ChoiceComboBox(container);
    fill(list->lineEdit(), layout);
    return list;
}

// Labels show user texts too (the status line shows a cell's text), so they never
// interpret a text as markup.
QLabel *createLabel(const ControlLayout &layout, QWidget *container)
{
    auto *label = new QLabel(layout.text.toString(), container);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *createImage(QWidget *container)
{
    auto *image = new QLabel(container);
    image->setPixmap(QPixmap::fromImage(builtTerrainPicture()));
    image->setScaledContents(true);
    return image;
}

QWidget *createWidget(const ControlLayout &layout, QWidget *container)
{
    switch (layout.kind) {
    case ControlKind::Frame:
        return new QGroupBox(layout.text.toString(), container);
    case ControlKind::Label:
        return createLabel(layout, container);
    case ControlKind::TextBox:
        return createTextBox(layout, container);
    case ControlKind::ComboBox:
        return createComboBox(layout, container);
    case ControlKind::Button:
        return new CommandButton(layout.text.toString(), container);
    case ControlKind::Image:
        return createImage(container);
    case ControlKind::Grid:
        return new MapGrid(container);
    }
    return nullptr;
}

} // namespace

QWidget *createControl(const ControlLayout &layout, QWidget *container)
{
    QWidget *control = createWidget(layout, container);
    control->setObjectName(layout.name.toString());
    const TwipsRect &place = layout.place;
    control->setGeometry(twipsToPixels(place.left, place.top, place.width, place.height));
    return control;
}
