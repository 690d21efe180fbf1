#include "form1.h"

bool Form1::mayLeaveWorld()
{
    return true;
}

void Form1::markUnchanged() {}
