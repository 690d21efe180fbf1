#pragma once

#include <QStringView>

class QLineEdit;

// Lets the box hold at most maxLength characters as a person sees them (a letter with
// its accents, an emoji), 0 meaning any number. Typed or pasted text beyond the limit
// is cut before the first of its characters that does not fit, never inside one, and
// what the box held stays as it was. Inserted text ends at its first line break, as in
// Windows' one-line boxes, and at its first character of refused, which the box never
// holds: such a character typed alone is refused. Nor does the box hold more than 30
// combining marks in a row (Unicode's Stream-Safe Text Format), whatever its limit:
// inserted text ends before the 31st.
void limitCharacters(QLineEdit *box, int maxLength, QStringView refused);
