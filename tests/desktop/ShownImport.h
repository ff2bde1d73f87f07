#pragma once

// The import dialog a session's curve window shows now.
#include "curve/CurveWindow.h"
#include "import/ImportDialog.h"

inline ImportDialog* ShownImport(CurveWindow& curve)
{
    for (ImportDialog* dialog : curve.findChildren<ImportDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}
