#include "form1.h"

#include "palette/palette_picture.h"

#include <QButtonGroup>
#include <QLabel>

// The group has checked picture index before it calls here: that is the selection.
void Form1::imgField_Click(int index)
{
    lblFieldType->setText(imgField[index]->toolTip());
}

std::uint8_t Form1::selectedFieldType() const
{
    return std::uint8_t(m_fieldTypeGroup->checkedId());
}

void Form1::imgField_MouseDown(int index)
{
    imgField[index]->setBorderStyle(1);
}

void Form1::imgField_MouseUp(int index)
{
    imgField[index]->setBorderStyle(0);
}
