/*
 * Holds the main window's controls as a table of constants and answers what text a box starts with
 * and how many characters it takes. Both answers come from the worldSettings table when a control
 * has a setting, and from its own row otherwise. Code that fills a box therefore has to ask the
 * two functions instead of reading the row's fields. The table is reached from outside through the
 * span form1Layout.
 */
#include "form_layout.h"

using enum ControlKind;

namespace {

// The four numbers after the container fill its TwipsRect, relative to that container. txtMin at
// 600 in Frame6 at 4080 thus lies 4680 twips from the window's left edge: 40 pixels in a frame at
// 272, so 312. Tab indexes have gaps and do not follow the order of the rows: plac has 0, cmbVyska
// 8 and cmbSirka 9. The version macro in Label7's row must expand to a string literal, as it is
// joined to the literal before it.
constexpr ControlLayout rows[]{
    {u"Frame4", Frame, u"", 0, 0, 3375, 615, -1, u"Mapa", 0, u""},
    {u"Label4", Label, u"Frame4", 120, 280, 615, 255, -1, u"Jméno: ", 0, u"txtName"},
    {u"txtName", TextBox, u"Frame4", 720, 240, 1695, 285, 19, u"", 0, u"", WorldSetting::Name},
    {u"cmdSave", Button, u"Frame4", 2520, 240, 735, 285, 20, u"Uložit", 0, u""},
    {u"Frame1", Frame, u"", 0, 600, 3375, 615, -1, u"Typ pole", 0, u""},
    {u"lblFieldType", Label, u"Frame1", 1680, 280, 1335, 255, -1, u"Normál", 0, u""},
    {u"Frame3", Frame, u"", 3480, 0, 1455, 1215, -1, u"Jednotky", 0, u"cmbUnits"},
    {u"cmbUnits", ComboBox, u"Frame3", 120, 240, 1215, 315, 13, u"", 0, u""},
    {u"Label3", Label, u"Frame3", 120, 640, 975, 255, -1, u"Počet:", 0, u"txtUnitCount"},
    {u"txtUnitCount", TextBox, u"Frame3", 720, 600, 615, 285, 15, u"0", 5, u""},
    {u"Frame2", Frame, u"", 5040, 0, 1455, 1215, -1, u"Rozměry", 0, u""},
    {u"Label1", Label, u"Frame2", 120, 280, 495, 255, -1, u"Šířka: ", 0, u"cmbSirka"},
    {u"cmbSirka", ComboBox, u"Frame2", 720, 240, 615, 315, 9, u"", 0, u"", WorldSetting::Width},
    {u"Label2", Label, u"Frame2", 120, 640, 495, 255, -1, u"Výška:", 0, u"cmbVyska"},
    {u"cmbVyska", ComboBox, u"Frame2", 720, 600, 615, 315, 8, u"", 0, u"", WorldSetting::Height},
    {u"Frame5", Frame, u"", 6600, 0, 1935, 1215, -1, u"Credits", 0, u""},
    {u"Label7", Label, u"Frame5", 120, 240, 1695, 255, -1, u"Orvanta " ORVANTA_VERSION, 0, u""},
    {u"Label5", Label, u"Frame5", 120, 600, 1455, 255, -1, u"orvanta.example", 0, u""},
    {u"Label6", Label, u"Frame5", 240, 840, 1215, 255, -1, u"© 2026 Orvanta", 0, u""},
    {u"plac", Grid, u"", 0, 1320, 3975, 3735, 0, u"", 0, u""},
    {u"Frame6", Frame, u"", 4080, 1320, 1695, 1095, -1, u"Limity pro vstup", 0, u""},
    {u"Label12", Label, u"Frame6", 120, 300, 495, 255, -1, u"Min", 0, u"txtMin"},
    {u"txtMin", TextBox, u"Frame6", 600, 300, 615, 285, 34, u"", 0, u"", WorldSetting::Min},
    {u"Label14", Label, u"Frame6", 1320, 360, 255, 255, -1, u"%", 0, u""},
    {u"Label13", Label, u"Frame6", 120, 720, 495, 255, -1, u"Max", 0, u"txtMax"},
    {u"txtMax", TextBox, u"Frame6", 600, 720, 615, 285, 35, u"", 0, u"", WorldSetting::Max},
    {u"Label15", Label, u"Frame6", 1320, 720, 255, 255, -1, u"%", 0, u""},
    {u"Label11", Label, u"", 5880, 1320, 495, 255, -1, u"Autor:", 0, u"txtAutor"},
    {u"txtAutor", TextBox, u"", 6600, 1320, 1935, 285, 30, u"", 0, u"", WorldSetting::Author},
    {u"Label8", Label, u"", 5880, 1680, 735, 255, -1, u"Rychlost:", 0, u"txtSpeed"},
    {u"txtSpeed", TextBox, u"", 6600, 1680, 255, 285, 28, u"", 0, u"", WorldSetting::Speed},
    {u"Label9", Label, u"", 5880, 2040, 495, 255, -1, u"Limit:", 0, u"txtLimit"},
    {u"txtLimit", TextBox, u"", 6600, 2040, 375, 285, 29, u"", 0, u"", WorldSetting::Limit},
    {u"Frame7", Frame, u"", 4080, 2520, 4575, 1095, -1, u"Popis", 0, u"txtPopis"},
    {u"txtPopis", TextBox, u"Frame7", 120, 240, 4335, 735, 39, u"", 0, u"",
     WorldSetting::Description},
    {u"Image1", Image, u"", 4080, 3720, 2400, 1815, -1, u"", 0, u""},
    {u"lblStatus", Label, u"", 120, 5160, 3735, 255, -1, u"Infomace o políčku: ", 0, u""},
};

} // namespace

// The span only refers to rows, which lives as long as the program, and takes its length from it,
// so a new row needs no count changed. constinit has it ready before any dynamic initialisation
// runs.
constinit const std::span<const ControlLayout> form1Layout{rows};

QStringView initialTextOf(const ControlLayout &layout)
{
    // The test is whether a setting is present, so the one with value 0 counts too. Its value is
    // the index into worldSettings, so the enumerators and that table must keep the same order. A
    // row's own text is ignored once it has a setting.
    return layout.setting ? worldSettings[std::size_t(*layout.setting)].initialText : layout.text;
}

int maxLengthOf(const ControlLayout &layout)
{
    // txtUnitCount has no setting, so its own limit of 5 applies, just as its initial text is its
    // own "0".
    return layout.setting ? worldSettings[std::size_t(*layout.setting)].maxLength
                          : layout.maxLength;
}
