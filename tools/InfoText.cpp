/*
 * Holds the words of the information picture in German and in English, with the points where a
 * word may be broken already marked. Each function builds its text once, on its first call, and
 * then hands out a reference to that one constant object. The two share no state, so they can be
 * called in either order. Both texts fill the fields in the order InfoText declares them, with
 * four left paragraphs and four right items.
 */
#include "InfoText.h"

// The right items carry on the sentence of the introduction, which ends in a colon: they begin in
// lower case, the first three end in a semicolon and the last in a full stop. An item that is
// added or moved needs its punctuation adjusted to match.
const InfoText& GermanInfoText()
{
    // A mark only offers a break. justify::SetParagraph takes it out and adds a hyphen where a
    // line ends there: "Pro|gramm" is set as "Programm" inside a line, but leaves "Pro-" at the
    // end of one. "Kolvane-Röhre" can break after its own hyphen without a mark, and then gets no
    // second hyphen.
    static const InfoText text{
        QStringLiteral(u"Die Bewegung von Elektronen in der Kolvane-Röhre"),
        {
            QStringLiteral(u"Dieses Pro|gramm si|mu|liert die Be|we|gung freier Elek|tro|nen in einem Gas aus "
                           u"Queck|sil|ber|ato|men. Es gibt ein ver|ein|fach|tes Bild der Vor|gän|ge in einer "
                           u"Kolvane-Röhre."),
            QStringLiteral(u"Durch Glüh|emis|sion tre|ten Elek|tro|nen aus dem Heiz|draht aus und um|ge|ben "
                           u"ihn als Elek|tro|nen|wol|ke. Die Span|nung zwi|schen Glüh|draht und Git|ter|an|ode "
                           u"be|schleu|nigt sie zur Git|ter|an|ode hin. Je nach ihrer Ener|gie sto|ßen sie da|bei "
                           u"elas|tisch oder un|elas|tisch mit Queck|sil|ber|ato|men zu|sam|men."),
            QStringLiteral(u"Un|elas|ti|sche Stö|ße regen die Atome zum Leuch|ten an; die Si|mu|la|tion zeigt das "
                           u"als auf|blit|zen|de blaue Krei|se."),
            QStringLiteral(u"Den Ener|gie|ver|lust der Elek|tro|nen kann man nach|wei|sen, in|dem man sie hin|ter "
                           u"der Git|ter|an|ode durch ein Ge|gen|feld schickt: Nur Elek|tro|nen mit ge|nü|gend "
                           u"Ener|gie ge|lan|gen dann noch zum Auf|fän|ger."),
        },
        QStringLiteral(u"Die Si|mu|la|tion soll vor allem die Be|we|gung der Elek|tro|nen und die An|re|gung der "
                       u"Queck|sil|ber|ato|me zei|gen. Der Über|sicht|lich|keit hal|ber lässt sie ei|ni|ges weg:"),
        {
            QStringLiteral(u"die Queck|sil|ber|ato|me selbst;"),
            QStringLiteral(u"die Än|de|rung der Flug|rich|tung der Elek|tro|nen bei elas|ti|schen Stö|ßen;"),
            QStringLiteral(u"die Ab|schir|mung des Fel|des durch die äu|ße|ren Schich|ten der La|dungs|wol|ke; in "
                           u"der Si|mu|la|tion wirkt das Feld auf alle Elek|tro|nen gleich stark;"),
            QStringLiteral(u"dass ein Atom nur mit einer ge|wis|sen Wahr|schein|lich|keit an|ge|regt wird. In der "
                           u"Si|mu|la|tion ver|liert jedes Elek|tron, das die An|re|gungs|ener|gie er|reicht, diese "
                           u"Ener|gie; unter Um|stän|den ge|langt da|her über|haupt kein Elek|tron zum "
                           u"Auf|fän|ger, an|ders als in Wirk|lich|keit."),
        },
    };
    // The object is static, so the reference stays valid after the return and later calls give the
    // same one.
    return text;
}

// No word in these paragraphs holds a hyphen, so a word breaks only at its marks: "ther|mi|on|ic"
// may end a line as "ther-", "thermi-" or "thermion-".
const InfoText& EnglishInfoText()
{
    // Neighbouring literals are joined with nothing between them, so the space before a closing
    // quote separates two words. Without it "mer|cu|ry" and "atoms" in the first paragraph would
    // become one word.
    static const InfoText text{
        QStringLiteral(u"The Motion of Electrons in the Kolvane Tube"),
        {
            QStringLiteral(u"This pro|gram sim|u|lates the mo|tion of free elec|trons in a gas of mer|cu|ry "
                           u"atoms. It gives a sim|pli|fied pic|ture of what hap|pens in a Kolvane tube."),
            QStringLiteral(u"By ther|mi|on|ic emis|sion, elec|trons leave the heat|ed fil|a|ment and sur|round "
                           u"it as an elec|tron cloud. The volt|age be|tween the fil|a|ment and the grid an|ode "
                           u"ac|cel|er|ates them to|wards the grid an|ode. De|pend|ing on their en|er|gy, they "
                           u"col|lide with mer|cu|ry atoms on the way, ei|ther elas|ti|cal|ly or "
                           u"in|elas|ti|cal|ly."),
            QStringLiteral(u"In|elas|tic col|li|sions make the atoms glow; the sim|u|la|tion shows this as "
                           u"flash|ing blue cir|cles."),
            QStringLiteral(u"The elec|trons' loss of en|er|gy can be de|tect|ed by send|ing them through an "
                           u"op|pos|ing field be|hind the grid an|ode: only elec|trons with enough en|er|gy then "
                           u"still reach the col|lec|tor."),
        },
        QStringLiteral(u"The sim|u|la|tion is meant above all to show the mo|tion of the elec|trons and the "
                       u"ex|ci|ta|tion of the mer|cu|ry atoms. For the sake of clar|i|ty it leaves out a few "
                       u"things:"),
        {
            QStringLiteral(u"the mer|cu|ry atoms them|selves;"),
            QStringLiteral(u"the change in the elec|trons' di|rec|tion of flight in elas|tic col|li|sions;"),
            QStringLiteral(u"the screen|ing of the field by the out|er lay|ers of the charge cloud; in the "
                           u"sim|u|la|tion the field acts equal|ly strong|ly on all elec|trons;"),
            QStringLiteral(u"that an atom is ex|cit|ed only with a cer|tain prob|a|bil|i|ty. In the "
                           u"sim|u|la|tion ev|ery elec|tron that reach|es the ex|ci|ta|tion en|er|gy los|es "
                           u"this en|er|gy; so un|der some con|di|tions no elec|tron at all reach|es the "
                           u"col|lec|tor, un|like in re|al|i|ty."),
        },
    };
    return text;
}
