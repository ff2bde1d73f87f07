#pragma once

#include <QString>
#include <QStringList>

// The explanatory text of the information picture. In the paragraphs '|' marks where a word may be broken with a
// hyphen; a word that holds a hyphen may also be broken after it. A compound breaks where its parts meet, or
// within a part, but not where the broken part would read as another word.
struct InfoText {
    QString title;
    QStringList leftParagraphs; // equally spaced
    QString rightIntroduction;
    QStringList rightItems; // each behind an arrowhead
};

// The sheet of the simplified model.
const InfoText& GermanInfoText();
const InfoText& EnglishInfoText();
// The sheet of the realistic model: what it adds, and what it still leaves out.
const InfoText& GermanRealisticInfoText();
const InfoText& EnglishRealisticInfoText();
