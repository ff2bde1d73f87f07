/*
 * Supplies the wording of the information sheets, in two languages and for two models, as data
 * that holds no layout beyond its break marks. WriteAll hands each text to DrawInfoPicture, which
 * draws the title in one piece and sends the paragraphs, the introduction and the items through
 * justify::SetParagraph. There the '|' marks are taken out and lines are chosen, so a mark shows
 * in the picture only as a hyphen at a line's end. Each function builds its text on the first call
 * and then returns the same object, so callers share it and must not expect a copy.
 */
#include "InfoText.h"

// This text ends up in info.jpg. Its words are cut by Pieces: "Dieses Pro|gramm si|mu|liert"
// becomes the six pieces Dieses, Pro, gramm, si, mu, liert, and a line that stops after "si" is
// drawn with "si-". "Kolvane-Röhre" needs no mark, because the hyphen it holds is a break point
// already.
const InfoText& GermanInfoText()
{
    // The values fill InfoText by position: title, left paragraphs, introduction, right items.
    // Both lists have the same type, so exchanging them would compile and merely put the texts
    // into the wrong columns. Adjacent literals are joined without anything between them, so a
    // fragment that ends with a word needs its trailing space: without the one after "Gas aus",
    // the next word would be glued on as "ausQueck|silber|ato|men". The title carries no marks
    // since it does not pass through SetParagraph, where they are removed.
    static const InfoText text{
        QStringLiteral(u"Die Bewegung von Elektronen in der Kolvane-Röhre"),
        {
            QStringLiteral(u"Dieses Pro|gramm si|mu|liert die Be|we|gung freier Elek|tro|nen in einem Gas aus "
                           u"Queck|silber|ato|men. Es gibt ein ver|ein|fach|tes Bild der Vor|gän|ge in einer "
                           u"Kolvane-Röhre."),
            QStringLiteral(u"Durch Glüh|emis|sion tre|ten Elek|tro|nen aus dem Heiz|draht aus und um|ge|ben "
                           u"ihn als Elek|tro|nen|wol|ke. Die Span|nung zwi|schen Glüh|draht und Gitter|anode "
                           u"be|schleu|nigt sie zur Gitter|anode hin. Je nach ihrer Ener|gie sto|ßen sie da|bei "
                           u"elas|tisch oder un|elas|tisch mit Queck|silber|ato|men zu|sam|men."),
            QStringLiteral(u"Un|elas|ti|sche Stö|ße regen die Atome zum Leuch|ten an; die Si|mu|la|tion zeigt das "
                           u"als auf|blit|zen|de blaue Krei|se."),
            QStringLiteral(u"Den Ener|gie|ver|lust der Elek|tro|nen kann man nach|wei|sen, in|dem man sie hin|ter "
                           u"der Gitter|anode durch ein Ge|gen|feld schickt: Nur Elek|tro|nen mit ge|nü|gend "
                           u"Ener|gie ge|lan|gen dann noch zum Auf|fän|ger."),
        },
        QStringLiteral(u"Die Si|mu|la|tion soll vor allem die Be|we|gung der Elek|tro|nen und die An|re|gung der "
                       u"Queck|silber|ato|me zei|gen. Der Über|sicht|lich|keit hal|ber lässt sie ei|ni|ges weg:"),
        {
            QStringLiteral(u"die Queck|silber|ato|me selbst;"),
            QStringLiteral(u"die Än|de|rung der Flug|rich|tung der Elek|tro|nen bei elas|ti|schen Stö|ßen;"),
            QStringLiteral(u"die Ab|schir|mung des Fel|des durch die äu|ße|ren Schich|ten der La|dungs|wol|ke; in "
                           u"der Si|mu|la|tion wirkt das Feld auf alle Elek|tro|nen gleich stark;"),
            QStringLiteral(u"dass ein Atom nur mit einer ge|wis|sen Wahr|schein|lich|keit an|ge|regt wird. In der "
                           u"Si|mu|la|tion ver|liert jedes Elek|tron, das die An|re|gungs|ener|gie er|reicht, diese "
                           u"Ener|gie; unter Um|stän|den ge|langt da|her über|haupt kein Elek|tron zum "
                           u"Auf|fän|ger, an|ders als in Wirk|lich|keit."),
        },
    };
    // The object is a function-local static, so the reference stays valid after the return and
    // until the program's static objects are destroyed at exit.
    return text;
}

// Goes into en/info.jpg. The sheet has a fixed height: every further line moves the rest of its
// column down by 23 pixels, and the gaps between the four left paragraphs take 3 x 12 = 36 more.
// If the last line's descenders reach row 500, DrawInfoPicture throws, and drawpictures ends with
// exit code 1. After lengthening a text, run the tool again.
const InfoText& EnglishInfoText()
{
    // A mark permits a break but does not force one: SetParagraph adds 16 to the badness of a line
    // that ends inside a word, so "mer|cu|ry" is split only where this evens out the spaces. A
    // word without marks or hyphens, such as "atoms", moves to the next line whole. The
    // introduction ends with a colon and the items finish its sentence, with semicolons up to the
    // last one's full stop; reordering them means moving that punctuation too.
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

// Goes into info-realistic.jpg. The figures in it, such as 2 V, 19 V, 5 cm and 5,0 V, are plain
// text and not computed from the simulation. When the model changes they must be changed by hand,
// here and in the English sheet.
const InfoText& GermanRealisticInfoText()
{
    // The text is drawn as it stands, without markup, so "E_a" shows its underscore. The umlauts,
    // λ and ≈ are written directly in the literals, which requires the compiler to read this
    // source as UTF-8.
    static const InfoText text{
        QStringLiteral(u"Das realistische Modell der Kolvane-Röhre"),
        {
            QStringLiteral(u"Im rea|lis|ti|schen Mo|dell flie|gen die Elek|tro|nen durch ein Gas aus Queck|silber-, "
                           u"Neon- oder Argon|ato|men. Beim Queck|sil|ber be|stimmt die Ofen|tem|pe|ra|tur, wie "
                           u"dicht die Atome sind."),
            QStringLiteral(u"Ein Elek|tron stößt mit der Wahr|schein|lich|keit, die die Dich|te und der "
                           u"Wir|kungs|quer|schnitt bei sei|ner Ener|gie vor|ge|ben. Bei elas|ti|schen Stö|ßen "
                           u"än|dert es sei|ne Rich|tung und ver|liert kaum Ener|gie. Ein un|elas|ti|scher Stoß "
                           u"regt ein Atom nur mit einer ge|wis|sen Wahr|schein|lich|keit an und nimmt dem "
                           u"Elek|tron ge|nau die An|re|gungs|ener|gie."),
            QStringLiteral(u"Die Kon|takt|span|nung zwi|schen Ka|tho|de und An|ode ver|schiebt die Mi|ni|ma um etwa "
                           u"2 V. Die obe|re und die un|te|re Wand wer|fen die Elek|tro|nen zu|rück: Der Strei|fen "
                           u"ist ein Schnitt durch eine brei|te Röh|re."),
            QStringLiteral(u"Wo die Atome an|ge|regt wer|den, leuch|tet das Gas in sei|ner Far|be, Neon in "
                           u"Schich|ten, eine mehr je etwa 19 V."),
        },
        QStringLiteral(u"So fal|len die Mi|ni|ma der Kenn|li|nie nicht mehr bis auf null. Auch die|ses Mo|dell "
                       u"lässt aber ei|ni|ges weg:"),
        {
            QStringLiteral(u"dass die Raum|la|dung der Elek|tro|nen|wol|ke das Feld ab|schirmt; von ihr bleibt "
                           u"nur, dass die Ka|tho|de bei klei|ner Span|nung we|ni|ger Elek|tro|nen ab|gibt, und "
                           u"von der Streu|ung zu|rück in die Ka|tho|de nur ihr An|teil, der mit der Dich|te "
                           u"wächst;"),
            QStringLiteral(u"die Io|ni|sa|tion der Atome bei hö|he|ren Span|nun|gen;"),
            QStringLiteral(u"die wah|ren Grö|ßen: Die frei|en Weg|län|gen sind ab|ge|stimmt, nicht "
                           u"maß|stabs|ge|treu, da|mit die Elek|tro|nen in den 5 cm der Si|mu|la|tion nicht nur "
                           u"dif|fun|die|ren;"),
            QStringLiteral(u"die ge|naue Form der Wir|kungs|quer|schnit|te, die nur auf etwa einen Fak|tor zwei "
                           u"stimmt, und dass die Ab|stän|de der Mi|ni|ma mit der Ord|nung wach|sen: Die Ener|gie, die "
                           u"ein Elek|tron über der Schwel|le noch ge|winnt, be|hält es nach je|der An|re|gung, so "
                           u"lie|gen alle Ab|stän|de bei etwa 5,0 V (λ/L ≈ 0, E_a ≈ 4,9 eV)."),
        },
    };
    return text;
}

// Goes into en/info-realistic.jpg. It follows the German sheet paragraph by paragraph and item by
// item, so that both tell the same facts; numbers take a decimal point here, 5.0 V, where the
// German has a comma.
const InfoText& EnglishRealisticInfoText()
{
    // "cross-sec|tion" yields the pieces "cross-", "sec" and "tion". A line that ends after the
    // first keeps the word's own hyphen, as WordsOf adds none there, while one that ends after the
    // second is drawn as "cross-sec-".
    static const InfoText text{
        QStringLiteral(u"The Realistic Model of the Kolvane Tube"),
        {
            QStringLiteral(u"In the re|al|is|tic mod|el the elec|trons fly through a gas of mer|cu|ry, ne|on or "
                           u"ar|gon atoms. For mer|cu|ry, the ov|en's tem|per|a|ture sets how dense the atoms "
                           u"are."),
            QStringLiteral(u"An elec|tron col|lides as of|ten as the den|si|ty and the cross-sec|tion at its "
                           u"en|er|gy make it like|ly. In elas|tic col|li|sions it changes its di|rec|tion and "
                           u"los|es hard|ly any en|er|gy. An in|elas|tic col|li|sion ex|cites an atom only with a "
                           u"cer|tain prob|a|bil|i|ty and takes from the elec|tron ex|act|ly the ex|ci|ta|tion "
                           u"en|er|gy."),
            QStringLiteral(u"The con|tact po|ten|tial be|tween cath|ode and an|ode shifts the min|i|ma by about "
                           u"2 V. The up|per and the low|er wall re|flect the elec|trons: the strip is a slice "
                           u"through a wide tube."),
            QStringLiteral(u"Where the atoms are ex|cit|ed, the gas glows in its col|our, ne|on in lay|ers, one "
                           u"more for about ev|ery 19 V."),
        },
        QStringLiteral(u"So the min|i|ma of the curve no long|er fall to ze|ro. This mod|el too leaves out a few "
                       u"things:"),
        {
            QStringLiteral(u"the screen|ing of the field by the space charge of the elec|tron cloud; of it "
                           u"there re|mains on|ly that the cath|ode gives few|er elec|trons at a low volt|age, "
                           u"and of the scat|ter|ing back in|to the cath|ode on|ly its share, which grows with "
                           u"the den|si|ty;"),
            QStringLiteral(u"the ion|i|sa|tion of the atoms at high|er volt|ages;"),
            QStringLiteral(u"the true sizes: the free paths are tuned, not to scale, so that the elec|trons do "
                           u"not mere|ly dif|fuse in the sim|u|la|tion's 5 cm;"),
            QStringLiteral(u"the ex|act shape of the cross-sec|tions, which is right only to about a fac|tor of "
                           u"two, and that the spac|ing of the min|i|ma grows with the or|der: the en|er|gy an "
                           u"elec|tron still gains past the thresh|old stays with it af|ter ev|ery ex|ci|ta|tion, "
                           u"so ev|ery spac|ing is about 5.0 V (λ/L ≈ 0, E_a ≈ 4.9 eV)."),
        },
    };
    return text;
}
