<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnalysisWords</name>
    <message>
        <source>Minima als %1. bis %2. gezählt; eine Kennlinie zeigt zuerst ihre ersten</source>
        <translation>minima counted as %1 to %2; a curve shows its first ones first</translation>
    </message>
    <message>
        <source>kein Gas hat diesen Abstand</source>
        <translation>no gas has this spacing</translation>
    </message>
    <message>
        <source>Eₐ = %1 liegt abseits der Niveaus von %2 (%3 bis %4 eV)</source>
        <translation>Eₐ = %1 lies off the levels of %2 (%3 to %4 eV)</translation>
    </message>
    <message>
        <source>λ/L = %1 ist negativ: die Abstände werden mit der Ordnung kleiner</source>
        <translation>λ/L = %1 is negative: the spacings shrink with their order</translation>
    </message>
    <message>
        <source>nicht plausibel: %1</source>
        <translation>not plausible: %1</translation>
    </message>
</context>
<context>
    <name>CurveChart</name>
    <message>
        <source>Beschleunigungsspannung U in V</source>
        <translation>Accelerating voltage U in V</translation>
    </message>
    <message>
        <source>Kollektorstrom I in pA</source>
        <translation>Collector current I in pA</translation>
    </message>
    <message>
        <source>Messung (Datei) I</source>
        <translation>Measurement (file) I</translation>
    </message>
    <message>
        <source>Kennlinie</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Kollektorstrom über der Beschleunigungsspannung: simulierte Kennlinie und Einzelmessungen mit Fehlerbalken, eine Messung aus einer Datei und die Spannungen der Stromabfälle mit ihrem Abstand</source>
        <translation>Collector current against the accelerating voltage: the simulated curve and single measurements with error bars, a measurement from a file and the voltages of the current drops with their spacing</translation>
    </message>
    <message>
        <source>%1. Eingestellte Beschleunigungsspannung: %2 V</source>
        <translation>%1. Accelerating voltage set: %2 V</translation>
    </message>
</context>
<context>
    <name>CurveImport</name>
    <message>
        <source>Fortschritt beim Lesen der Messdatei</source>
        <translation>Progress of reading the measurement file</translation>
    </message>
    <message>
        <source>Messkurve importieren</source>
        <translation>Import measured curve</translation>
    </message>
    <message>
        <source>Messdaten (*.csv *.txt *.tsv);;Alle Dateien (*)</source>
        <translation>Measured data (*.csv *.txt *.tsv);;All files (*)</translation>
    </message>
    <message>
        <source>„%1“ wird gelesen … %p %</source>
        <translation>Reading “%1” … %p %</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2.</source>
        <translation>The file “%1” could not be opened: %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2.</source>
        <translation>The file “%1” could not be read: %2.</translation>
    </message>
    <message>
        <source>Die Messkurve „%1“ wurde nicht geladen.
%2</source>
        <translation>The measured curve “%1” was not loaded.
%2</translation>
    </message>
</context>
<context>
    <name>CurveWindow</name>
    <message>
        <source>Messung (Datei) I in willkürlichen Einheiten</source>
        <translation>Measurement (file) I in arbitrary units</translation>
    </message>
    <message>
        <source>Kennlinie</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Einzelmessungen</source>
        <translation>Single measurements</translation>
    </message>
    <message>
        <source>Messung (Datei)</source>
        <translation>Measurement (file)</translation>
    </message>
    <message>
        <source>bei der eingestellten Spannung</source>
        <translation>at the set voltage</translation>
    </message>
    <message>
        <source>Fortschritt der Aufnahme</source>
        <translation>Progress of the recording</translation>
    </message>
    <message>
        <source>Daten als &amp;CSV exportieren …</source>
        <translation>Export data as &amp;CSV …</translation>
    </message>
    <message>
        <source>Speichert die Kennlinie als CSV-Datei</source>
        <translation>Saves the curve as a CSV file</translation>
    </message>
    <message>
        <source>Daten als CSV exportieren</source>
        <translation>Export data as CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Bild als &amp;PNG exportieren …</source>
        <translation>Export picture as &amp;PNG …</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kennlinie als PNG</source>
        <translation>Saves the picture of the curve as PNG</translation>
    </message>
    <message>
        <source>Bild als PNG exportieren</source>
        <translation>Export picture as PNG</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Bild als &amp;SVG exportieren …</source>
        <translation>Export picture as &amp;SVG …</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kennlinie als SVG</source>
        <translation>Saves the picture of the curve as SVG</translation>
    </message>
    <message>
        <source>Bild als SVG exportieren</source>
        <translation>Export picture as SVG</translation>
    </message>
    <message>
        <source>SVG-Bilder (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>Messkurve &amp;importieren …</source>
        <translation>&amp;Import measured curve …</translation>
    </message>
    <message>
        <source>Zeigt eine gemessene Kennlinie aus einer Datei</source>
        <translation>Shows a measured curve from a file</translation>
    </message>
    <message>
        <source>Sch&amp;ließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Schließt die Kennlinie</source>
        <translation>Closes the curve</translation>
    </message>
    <message>
        <source>Kennlinie &amp;aufnehmen</source>
        <translation>&amp;Record curve</translation>
    </message>
    <message>
        <source>Kennlinien&amp;schar aufnehmen</source>
        <translation>Record &amp;family of curves</translation>
    </message>
    <message>
        <source>Misst die Kennlinie bei Bremsspannungen von 0 bis 3 V in Schritten von 0,5 V</source>
        <translation>Measures the curve at retarding voltages from 0 to 3 V in steps of 0.5 V</translation>
    </message>
    <message>
        <source>Aufnahme a&amp;bbrechen</source>
        <translation>Ca&amp;ncel recording</translation>
    </message>
    <message>
        <source>Bricht die Aufnahme der Kennlinie ab</source>
        <translation>Cancels the recording of the curve</translation>
    </message>
    <message>
        <source>Kurve &amp;leeren</source>
        <translation>C&amp;lear curves</translation>
    </message>
    <message>
        <source>Entfernt alle Kurven</source>
        <translation>Removes all curves</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Messung</source>
        <translation>&amp;Measurement</translation>
    </message>
    <message>
        <source>U_G = %1 V</source>
        <translation>U_G = %1 V</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2.</source>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>Messung (Datei) I in %1</source>
        <translation>Measurement (file) I in %1</translation>
    </message>
    <message>
        <source>Temperatursc&amp;har aufnehmen</source>
        <translation>Record temperature famil&amp;y</translation>
    </message>
    <message>
        <source>Misst die Kennlinie der Quecksilberröhre im realistischen Modell bei 140, 160, 180 und 200 °C</source>
        <translation>Records the curve of the mercury tube in the realistic model at 140, 160, 180 and 200 °C</translation>
    </message>
    <message>
        <source>Misst die Kennlinie von 0 bis %1 V bei der eingestellten Bremsspannung</source>
        <translation>Records the curve from 0 to %1 V at the retarding voltage set</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Simulation &amp;dazu</source>
        <translation>Simulation &amp;beside</translation>
    </message>
    <message>
        <source>Simuliert die Röhre des Gases, zu dem die gemessene Kurve passt, über ihre Spannungen, mit der Kontaktspannung aus ihrem ersten Minimum</source>
        <translation>Simulates the tube of the gas the measured curve fits, over its voltages, with the contact potential from its first minimum</translation>
    </message>
    <message>
        <source>Das Modell zeigt über diese Spannungen kein Minimum; die Simulation unterbleibt.</source>
        <translation>The model shows no minimum over these voltages; no simulation is made.</translation>
    </message>
    <message>
        <source>Simulation zur Messung: %1</source>
        <translation>Simulation beside the measurement: %1</translation>
    </message>
    <message>
        <source>Die Simulation endet bei %1 V, wo das Modell endet; die Messung reicht bis %2 V.</source>
        <translation>The simulation ends at %1 V, where the model ends; the measurement runs to %2 V.</translation>
    </message>
    <message>
        <source>Das Kontaktpotential steht an seiner Grenze von %1 V: die Minima des Modells liegen womöglich tiefer als die gemessenen.</source>
        <translation>The contact potential stands at its limit of %1 V: the model&apos;s minima may lie lower than the measured ones.</translation>
    </message>
    <message>
        <source>Messung (Datei) I in den Einheiten der Dateien</source>
        <translation>Measurement (file) I in the files&apos; units</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse als CSV exportieren …</source>
        <translation>Export &amp;results as CSV …</translation>
    </message>
    <message>
        <source>Speichert Minima, Abstände, ΔU, E_a und λ/L der gewählten oder ersten Messkurve mit Datei und Einstellungen als CSV-Datei</source>
        <translation>Saves the minima, spacings, ΔU, E_a and λ/L of the chosen or first measured curve with its file and settings as a CSV file</translation>
    </message>
    <message>
        <source>Ergebnisse als CSV exportieren</source>
        <translation>Export results as CSV</translation>
    </message>
    <message>
        <source>Bild als P&amp;DF exportieren …</source>
        <translation>Export picture as P&amp;DF …</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kennlinie als PDF</source>
        <translation>Saves the picture of the curve as PDF</translation>
    </message>
    <message>
        <source>Bild als PDF exportieren</source>
        <translation>Export picture as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Bildgröße &amp;quer, %1 × %2 Pixel</source>
        <translation>Picture size &amp;landscape, %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Bildgröße &amp;A5 bei 300 dpi, %1 × %2 Pixel</source>
        <translation>Picture size &amp;A5 at 300 dpi, %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Simulation zu %1: %2</source>
        <translation>Simulation beside %1: %2</translation>
    </message>
    <message>
        <source>%1, U_G = %2 V</source>
        <translation>%1, U_G = %2 V</translation>
    </message>
    <message>
        <source>%1, Durchlauf %2</source>
        <translation>%1, sweep %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Ersetzen?</source>
        <translation>The file “%1” exists already. Replace it?</translation>
    </message>
    <message>
        <source>Das Bild der Kennlinie ließ sich nicht erzeugen: %1.</source>
        <translation>The picture of the curve could not be made: %1.</translation>
    </message>
    <message>
        <source>Es gibt noch keine Messkurve mit gefundenen Minima.</source>
        <translation>There is no measured curve with its minima found yet.</translation>
    </message>
    <message>
        <source>Simulation zur Messung</source>
        <translation>Simulation beside the measurement</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>das Bild ließ sich nicht zeichnen</source>
        <translation>the picture could not be drawn</translation>
    </message>
    <message>
        <source>das Bild ließ sich nicht erzeugen</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <source>der Name endet nicht auf .png oder .pdf</source>
        <translation>the name does not end in .png or .pdf</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>keine Leseberechtigung</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei wäre zu groß</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Lesefehler des Datenträgers</source>
        <translation>read error on the disk</translation>
    </message>
    <message>
        <source>Schreibfehler des Datenträgers</source>
        <translation>write error on the disk</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Messkurve importieren: %1</source>
        <translation>Import measured curve: %1</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Spalte %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>&amp;Spannung aus</source>
        <translation>&amp;Voltage from</translation>
    </message>
    <message>
        <source>S&amp;trom aus</source>
        <translation>Cu&amp;rrent from</translation>
    </message>
    <message>
        <source>× %1</source>
        <translation>× %1</translation>
    </message>
    <message>
        <source>anderer Faktor</source>
        <translation>other factor</translation>
    </message>
    <message>
        <source>anderer Faktor der Spannung</source>
        <translation>other factor of the voltage</translation>
    </message>
    <message>
        <source>„%1“ ist kein Faktor: erlaubt sind %2 bis %3 mit höchstens %4 Nachkommastellen.</source>
        <translation>“%1” is no factor: %2 to %3 with at most %4 decimals are allowed.</translation>
    </message>
    <message>
        <source>Spannung &amp;mal</source>
        <translation>Voltage &amp;multiplied by</translation>
    </message>
    <message>
        <source>willkürliche Einheiten</source>
        <translation>arbitrary units</translation>
    </message>
    <message>
        <source>Strom in &amp;Einheit</source>
        <translation>Current in &amp;unit</translation>
    </message>
    <message>
        <source>&amp;Vorzeichen des Stroms umkehren</source>
        <translation>&amp;Invert the sign of the current</translation>
    </message>
    <message>
        <source>D&amp;urchlauf</source>
        <translation>&amp;Sweep</translation>
    </message>
    <message>
        <source>alle %1 überlagert</source>
        <translation>all %1 overlaid</translation>
    </message>
    <message>
        <source>Keine Spalte mit Spannungen und daneben eine mit Strömen gefunden.</source>
        <translation>No column of voltages with a column of currents beside it was found.</translation>
    </message>
    <message>
        <source>Die Spannung durchläuft in dieser Spalte keinen Bereich: sie steht still oder hat zu wenige Punkte.</source>
        <translation>The voltage in this column sweeps no range: it stands still or has too few points.</translation>
    </message>
    <message>
        <source>Ein Durchlauf der Spannung.</source>
        <translation>One sweep of the voltage.</translation>
    </message>
    <message>
        <source>%1 Durchläufe der Spannung.</source>
        <translation>%1 sweeps of the voltage.</translation>
    </message>
    <message>
        <source>%1: Zeilen %2 bis %3</source>
        <translation>%1: lines %2 to %3</translation>
    </message>
    <message>
        <source>, U_G = %1 V</source>
        <translation>, U_G = %1 V</translation>
    </message>
    <message>
        <source>, Strom aus Spalte %1</source>
        <translation>, current from column %1</translation>
    </message>
    <message>
        <source>Überlagern lassen sich bis zu %1; jeder ist einzeln wählbar.</source>
        <translation>Up to %1 can be overlaid; each can be chosen on its own.</translation>
    </message>
    <message>
        <source>%1 Kennlinien bei verschiedenen Bremsspannungen.</source>
        <translation>%1 curves at different retarding voltages.</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Die T&amp;abelle, wie sie gelesen wurde:</source>
        <translation>The &amp;table as read:</translation>
    </message>
    <message>
        <source>Tabelle, wie gelesen</source>
        <translation>Table as read</translation>
    </message>
    <message>
        <source>erkannt: %1</source>
        <translation>detected: %1</translation>
    </message>
    <message>
        <source>Punkt oder Komma</source>
        <translation>Point or comma</translation>
    </message>
    <message>
        <source>T&amp;rennzeichen</source>
        <translation>&amp;Delimiter</translation>
    </message>
    <message>
        <source>De&amp;zimalzeichen</source>
        <translation>De&amp;cimal mark</translation>
    </message>
    <message>
        <source>Die Datei wird neu gelesen …</source>
        <translation>Reading the file again …</translation>
    </message>
    <message>
        <source>So gelesen, ergibt die Datei keine Tabelle: %1. Die Tabelle bleibt, wie sie war.</source>
        <translation>Read so, the file gives no table: %1. The table stays as it was.</translation>
    </message>
    <message>
        <source>Gas: Minima werden gesucht …</source>
        <translation>Gas: looking for minima …</translation>
    </message>
    <message>
        <source>Gas: zu wenige Minima für einen Abstand</source>
        <translation>Gas: too few minima for a spacing</translation>
    </message>
    <message>
        <source>Eₐ = %1, λ/L = %2</source>
        <translation>Eₐ = %1, λ/L = %2</translation>
    </message>
</context>
<context>
    <name>ImportErrorText</name>
    <message>
        <source>„%1“ in Spalte %2</source>
        <translation>“%1” in column %2</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei.</source>
        <translation>The file is not a text file.</translation>
    </message>
    <message>
        <source>Der Text ist kein gültiges UTF-16: ein halbes Zeichen.</source>
        <translation>The text is not valid UTF-16: half a character.</translation>
    </message>
    <message>
        <source>Die Zeile ist länger als %1 Zeichen.</source>
        <translation>The line is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Die Datei hat mehr als %1 Datenzeilen.</source>
        <translation>The file has more than %1 data lines.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Zeile mit zwei Zahlen, also keine Tabelle.</source>
        <translation>The file holds no line with two numbers, and so no table.</translation>
    </message>
    <message>
        <source>Die Datei enthält nur eine Zahl je Zeile; eine Kennlinie braucht zwei Spalten.</source>
        <translation>The file holds only one number per line; a curve needs two columns.</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 ist unendlich oder keine Zahl.</source>
        <translation>%1 is infinite or not a number.</translation>
    </message>
    <message>
        <source>%1 ist größer als 1e15 und kein Messwert; so große Werte lassen sich nicht darstellen.</source>
        <translation>%1 is larger than 1e15 and no measured value; values that large cannot be shown.</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb der Spalten der Tabelle.</source>
        <translation>%1 lies outside the columns of the table.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Das Lesen wurde abgebrochen.</source>
        <translation>The reading was given up.</translation>
    </message>
</context>
<context>
    <name>InstrumentBar</name>
    <message>
        <source>Kollektorstrom:</source>
        <translation>Collector current:</translation>
    </message>
    <message>
        <source>Kollektorstrom</source>
        <translation>Collector current</translation>
    </message>
    <message>
        <source>&amp;Kennlinie …</source>
        <translation>&amp;Curve …</translation>
    </message>
    <message>
        <source>Kennlinie</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Zeigt die Kennlinie: Kollektorstrom über der Beschleunigungsspannung</source>
        <translation>Shows the curve: collector current against the accelerating voltage</translation>
    </message>
</context>
<context>
    <name>MeterText</name>
    <message>
        <source>%1 pA ± %2 pA</source>
        <translation>%1 pA ± %2 pA</translation>
    </message>
    <message>
        <source>misst …</source>
        <translation>measuring …</translation>
    </message>
</context>
<context>
    <name>OrderPlot</name>
    <message>
        <source>Abstand nach Ordnung</source>
        <translation>Spacing by order</translation>
    </message>
    <message>
        <source>Abstand %1–%2: %3</source>
        <translation>Spacing %1–%2: %3</translation>
    </message>
</context>
<context>
    <name>OvenQuestion</name>
    <message>
        <source>Simulation zur Messung</source>
        <translation>Simulation beside the measurement</translation>
    </message>
    <message>
        <source>%1 sagt nicht, bei welcher Ofentemperatur gemessen wurde.</source>
        <translation>%1 does not say at which oven temperature it was measured.</translation>
    </message>
    <message>
        <source>Die Simulation läuft bei &amp;Ofentemperatur:</source>
        <translation>The simulation runs at the &amp;oven temperature:</translation>
    </message>
    <message>
        <source>&amp;Simulieren</source>
        <translation>&amp;Simulate</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Beendet den Versuch und leert die Röhre</source>
        <translation>Ends the run and empties the tube</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Zeigt den Versuch auf dem ganzen Bildschirm, für den Beamer; Esc kehrt zurück</source>
        <translation>Shows the experiment on the whole screen, for the projector; Esc returns</translation>
    </message>
    <message>
        <source>Im Browser rechnet das vereinfachte Modell mit doppelter Genauigkeit (64 Bit) statt mit der erweiterten 80-Bit-Genauigkeit des Desktopprogramms, die hier zu langsam wäre; einzelne Elektronenbahnen können deshalb geringfügig abweichen, die Abfälle der Kurve und ihr Abstand ΔU stimmen im Rahmen des Zählrauschens überein.</source>
        <translation>In the browser the simplified model computes in double precision (64 bit) instead of the desktop program&apos;s 80-bit extended precision, which would be too slow here; single electron paths can therefore differ slightly, but the curve&apos;s falls and their spacing ΔU agree within the counting noise.</translation>
    </message>
</context>
<context>
    <name>ProfileStrip</name>
    <message>
        <source>Anregungsprofil</source>
        <translation>Excitation profile</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
</context>
<context>
    <name>RetardingBox</name>
    <message>
        <source>Bremsspannung</source>
        <translation>Retarding voltage</translation>
    </message>
    <message>
        <source>Stellt die Bremsspannung ein, 0 bis 3 V in Schritten von 0,1 V</source>
        <translation>Sets the retarding voltage, 0 to 3 V in steps of 0.1 V</translation>
    </message>
    <message>
        <source>Bremsspannung: Mausrad oder Pfeiltasten</source>
        <translation>Retarding voltage: mouse wheel or arrow keys</translation>
    </message>
</context>
<context>
    <name>RetardingSlider</name>
    <message>
        <source>Bremsspannung</source>
        <translation>Retarding voltage</translation>
    </message>
    <message>
        <source>Bremsspannung, 0 bis 3 V</source>
        <translation>Retarding voltage, 0 to 3 V</translation>
    </message>
</context>
<context>
    <name>SpacingPanel</name>
    <message>
        <source>Abstand der Abfälle</source>
        <translation>Spacing of the drops</translation>
    </message>
    <message>
        <source>noch keine Kennlinie</source>
        <translation>no curve yet</translation>
    </message>
    <message>
        <source>ΔU: weniger als drei Abfälle</source>
        <translation>ΔU: fewer than three drops</translation>
    </message>
    <message>
        <source>%1. Abfall bei %2 V</source>
        <translation>Drop %1 at %2 V</translation>
    </message>
    <message>
        <source>Minima werden gesucht …</source>
        <translation>Searching for minima …</translation>
    </message>
    <message>
        <source>ΔU: weniger als zwei Minima</source>
        <translation>ΔU: fewer than two minima</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>ΔU</source>
        <translation>ΔU</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Abstand der Abfälle oder Minima</source>
        <translation>Spacing of the drops or minima</translation>
    </message>
    <message>
        <source>Zahl der Abfälle oder Minima</source>
        <translation>Number of drops or minima</translation>
    </message>
    <message>
        <source>ΔU = %1</source>
        <translation>ΔU = %1</translation>
    </message>
    <message>
        <source>λ/L</source>
        <translation>λ/L</translation>
    </message>
    <message>
        <source>Anregungsenergie aus den Abständen nach ihrer Ordnung</source>
        <translation>Excitation energy from the spacings by their order</translation>
    </message>
    <message>
        <source>Freie Weglänge durch Abstand von Kathode und Gitter</source>
        <translation>Free path over the distance of cathode and grid</translation>
    </message>
    <message>
        <source>Anzahl: %1</source>
        <translation>Count: %1</translation>
    </message>
    <message>
        <source>Eₐ/eV</source>
        <translation>Eₐ/eV</translation>
    </message>
    <message>
        <source>%1. Minimum bei %2</source>
        <translation>Minimum %1 at %2</translation>
    </message>
    <message>
        <source>Abstand %1–%2: %3</source>
        <translation>Spacing %1–%2: %3</translation>
    </message>
    <message>
        <source>nicht plausibel</source>
        <translation>not plausible</translation>
    </message>
    <message>
        <source>Aus&amp;blenden</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>Ein&amp;blenden</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Eₐ = %1 eV, λ/L = %2</source>
        <translation>Eₐ = %1 eV, λ/L = %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Versuchsaufbau</source>
        <translation>Experimental setup</translation>
    </message>
    <message>
        <source>Bild der Röhre mit Heizwendel, Gitter, Auffänger, Beschleunigungsspannung und Bremsspannung</source>
        <translation>Picture of the tube with heating coil, grid, collector, accelerating voltage and retarding voltage</translation>
    </message>
    <message>
        <source>Elektronen in der Röhre</source>
        <translation>Electrons in the tube</translation>
    </message>
    <message>
        <source>Zeigt die Bewegung der Elektronen und die Anregungsblitze im Inneren der Röhre</source>
        <translation>Shows the motion of the electrons and the flashes of excitation inside the tube</translation>
    </message>
    <message>
        <source>Röhre</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Bild des Röhreninneren, über dem die Elektronen gezeigt werden</source>
        <translation>Picture of the inside of the tube, over which the electrons are shown</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung</source>
        <translation>Accelerating voltage</translation>
    </message>
    <message>
        <source>Stellt die Beschleunigungsspannung von 0,0 V bis 30,0 V in Schritten von 0,1 V ein</source>
        <translation>Sets the accelerating voltage from 0.0 V to 30.0 V in steps of 0.1 V</translation>
    </message>
    <message>
        <source>Anzeige der Beschleunigungsspannung</source>
        <translation>Accelerating voltage readout</translation>
    </message>
    <message>
        <source>Zeigt die eingestellte Beschleunigungsspannung in Volt</source>
        <translation>Shows the set accelerating voltage in volts</translation>
    </message>
    <message>
        <source>Bedienleiste</source>
        <translation>Control bar</translation>
    </message>
    <message>
        <source>Schaltflächen, Geschwindigkeitsregler und Urheberhinweis</source>
        <translation>Buttons, speed control and credits</translation>
    </message>
    <message>
        <source>Urheber</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Hinweis auf die Urheber des Programms</source>
        <translation>Names the authors of the program</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Beschriftung des Reglers für die Simulationsgeschwindigkeit</source>
        <translation>Caption of the simulation speed control</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startet die Simulation neu mit 50 Elektronen</source>
        <translation>Starts the simulation afresh with 50 electrons</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Hält die laufende Simulation an</source>
        <translation>Stops the running simulation</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Zeigt Erläuterungen zur Simulation</source>
        <translation>Shows explanations of the simulation</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>Stellt die Geschwindigkeit der Simulation von 1 bis 400 ein</source>
        <translation>Sets the speed of the simulation from 1 to 400</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Erläuterungen zur Simulation</source>
        <translation>Explanations of the simulation</translation>
    </message>
    <message>
        <source>Erläuterungen</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Text über die Bewegung der Elektronen in der Röhre und die Vereinfachungen der Simulation</source>
        <translation>Text on the motion of the electrons in the tube and the simplifications of the simulation</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Schließt die Erläuterungen und kehrt zum Versuch zurück</source>
        <translation>Closes the explanations and returns to the experiment</translation>
    </message>
    <message>
        <source>Kennlinie</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Stellt die Beschleunigungsspannung von 0,0 V bis %1 in Schritten von 0,1 V ein</source>
        <translation>Sets the accelerating voltage from 0.0 V to %1 in steps of 0.1 V</translation>
    </message>
    <message>
        <source>Anregungs&amp;profil</source>
        <translation>Excitation &amp;profile</translation>
    </message>
    <message>
        <source>Zeigt unter der Röhre, wo die Atome zuletzt angeregt wurden</source>
        <translation>Shows below the tube where the atoms were excited lately</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1: Spannung</source>
        <translation>%1: voltage</translation>
    </message>
    <message>
        <source>%1: Strom</source>
        <translation>%1: current</translation>
    </message>
</context>
<context>
    <name>TubeControls</name>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Vereinfachtes Modell der Simulation oder realistisches mit Gasatomen, elastischen Stößen und Anregung mit Wahrscheinlichkeit</source>
        <translation>The simulation&apos;s simplified model, or a realistic one with gas atoms, elastic collisions and excitation by chance</translation>
    </message>
    <message>
        <source>M&amp;odell</source>
        <translation>M&amp;odel</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Füllung der Röhre im realistischen Modell</source>
        <translation>The tube&apos;s filling in the realistic model</translation>
    </message>
    <message>
        <source>&amp;Gas</source>
        <translation>&amp;Gas</translation>
    </message>
    <message>
        <source>Ofentemperatur</source>
        <translation>Oven temperature</translation>
    </message>
    <message>
        <source>Temperatur des Ofens um die Quecksilberröhre, %1 bis %2 °C</source>
        <translation>Temperature of the oven around the mercury tube, %1 to %2 °C</translation>
    </message>
    <message>
        <source>O&amp;fen</source>
        <translation>O&amp;ven</translation>
    </message>
    <message>
        <source>Kontaktspannung</source>
        <translation>Contact potential</translation>
    </message>
    <message>
        <source>Kontaktspannung zwischen Kathode und Anode, 0,0 bis 5,0 V</source>
        <translation>Contact potential between cathode and anode, 0.0 to 5.0 V</translation>
    </message>
    <message>
        <source>Kon&amp;takt</source>
        <translation>Con&amp;tact</translation>
    </message>
</context>
<context>
    <name>TubeWords</name>
    <message>
        <source>realistisch</source>
        <translation>realistic</translation>
    </message>
    <message>
        <source>vereinfacht</source>
        <translation>simplified</translation>
    </message>
    <message>
        <source>Quecksilber</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>%1 %2 °C</source>
        <translation>%1 %2 °C</translation>
    </message>
    <message>
        <source>%1, U_K = %2 V</source>
        <translation>%1, U_K = %2 V</translation>
    </message>
    <message>
        <source>Gas: %1</source>
        <translation>Gas: %1</translation>
    </message>
    <message>
        <source>kein Gas passt (%1); %2 ergibt %3</source>
        <translation>no gas fits (%1); %2 gives %3</translation>
    </message>
    <message>
        <source>kein Gas passt (%1)</source>
        <translation>no gas fits (%1)</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>U_K = %1 V</source>
        <translation>U_K = %1 V</translation>
    </message>
</context>
<context>
    <name>ViewChoice</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Röhre und Kennlinie</source>
        <translation>Tube and curve</translation>
    </message>
    <message>
        <source>Kennlinie groß</source>
        <translation>Curve large</translation>
    </message>
</context>
<context>
    <name>ZonesText</name>
    <message>
        <source>keine Anregungen</source>
        <translation>no excitations</translation>
    </message>
    <message>
        <source>1 Zone bei %1 cm</source>
        <translation>1 zone at %1 cm</translation>
    </message>
    <message>
        <source>%1 Zonen bei %2 cm</source>
        <translation>%1 zones at %2 cm</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Vergrößerung</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&amp;Größer</source>
        <translation>&amp;Larger</translation>
    </message>
    <message>
        <source>&amp;Kleiner</source>
        <translation>&amp;Smaller</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;An Fenster anpassen</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>Vergrößerung: %1 größer, %2 kleiner, %3 Originalgröße</source>
        <translation>Zoom: %1 larger, %2 smaller, %3 original size</translation>
    </message>
    <message>
        <source>%1 % (begrenzt)</source>
        <translation>%1 % (limited)</translation>
    </message>
</context>
</TS>
