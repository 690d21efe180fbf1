#include "form1.h"

#include "palette/palette_picture.h"

#include <QLabel>

void Form1::imgField_Click(int index)
{
    lblFieldType->setText(imgField[index]->toolTip());
    selectedFieldType = std::uint8_t(index);
    markSelectedPicture();
}

void Form1::markSelectedPicture()
{
    for (std::size_t i = 0; i < imgField.size(); ++i)
        imgField[i]->setSelected(i == selectedFieldType);
}

void Form1::imgField_MouseDown(int index)
{
    imgField[index]->setBorderStyle(1);
}

void Form1::imgField_MouseUp(int index)
{
    imgField[index]->setBorderStyle(0);
}
