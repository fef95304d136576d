<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Strukturbeleuchtung</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertikal teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal teilen, Original oben links</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal teilen, Original unten links</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Helligkeitsbereiche markieren</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Markierung: an den Schwellen, dazwischen oder außerhalb</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle; Doppelklick auf eine Marke setzt sie zurück</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Setzt den Beschnitt auf das ganze Bild zurück.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Speichert das Ergebnisbild mit diesem Beschnitt und Untertitel.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Beschneidet die Ausgangsbilder auf den gewählten Ausschnitt.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließt das Fenster, ohne zu speichern.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließt das Fenster, ohne die Ausgangsbilder zu beschneiden.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text, der unten oder oben in das gespeicherte Bild geschrieben wird.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Dunkles Feld hinter dem Text in der Vorschau</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlere Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text am unteren Rand</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text am oberen Rand</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Ergebnisbild beschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Ausgangsbilder beschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Beschnitts in Pixeln des Ausgangsbildes</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  Pixel  (%3 Megapixel)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passende Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungskarten</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Projektdaten unvollständig</source>
        <translation>Projektdaten unvollständig</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Vorschaubilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Jedes Bild des Videos wird als eigene Datei in einen Ordner neben dem Video geschrieben. Das kann viel Speicherplatz und Zeit beanspruchen.</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Bildvorbereitung anzeigen</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Wollen Sie die Bildvorbereitung öffnen?</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>ohne Bildvorbereitung</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>mit Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Bildformat wählen</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</source>
        <translation>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Bildsequenz aus Video direkt einladen?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation>Jedes Bild</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Jedes 2-te Bild</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Jedes 5-te Bild</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Jedes 10-te Bild</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Letzte Einstellungen verwenden</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Letzte Einstellungen</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Neue Einstellungen</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Biasframes</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Schärfe-Prüfung berechnen?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Möchten Sie eine Schärfeprüfung berechnen lassen?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Schärfe prüfen</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>keine Prüfung</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Schärfegrenze festlegen</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Welche Schärfegrenze möchten Sie festlegen?</translation>
    </message>
    <message>
        <source>Sigma: %1 von %2 Bildern
90 Prozent: %3 von %4 Bildern
50 Prozent: %5 von %6 Bildern
10 Prozent: %7 von %8 Bildern
Bericht: %9</source>
        <translation>Sigma: %1 von %2 Bildern
90 Prozent: %3 von %4 Bildern
50 Prozent: %5 von %6 Bildern
10 Prozent: %7 von %8 Bildern
Bericht: %9</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>nicht entfernen</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Bilder mit Belichtungsproblemen deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle auffälligen Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild (%1 von %2) aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die %1 ermittelten ungenutzten Bilder (von %2) aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildasequenz laden?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 EV .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 EV .. +6)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: Die Nahtstellen werden mit kreisförmigen Stempeln aus dem Bild selbst ausgebessert. Am besten für unregelmäßige, natürliche Strukturen.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: Die Mitte behält das Bild, zu den Rändern hin wird es in das um die Hälfte verschobene Bild überblendet.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetrie: Jeder Rand wird mit seinem Spiegelbild überblendet, sodass gegenüberliegende Ränder zusammenpassen.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Kein Kantenangleich: Das Bild wird nur auf die Texturgröße skaliert.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Sehr feine Strukturen: viele kleine Stempel, für feine Körnung wie Sand oder Stoff.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Feine Strukturen: mittlere Stempel, für Kies, Rinde oder Gras.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Grobe Strukturen: wenige große Stempel, für Steine, Wolken oder Blätter.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Der Helligkeitsangleich entfernt langsame Helligkeitsverläufe im Bild, etwa eine Vignette, damit die Kacheln kein sichtbares Muster bilden.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
    </message>
    <message>
        <source>Der Ladevorgang wurde abgebrochen: kein Bild wurde geladen.</source>
        <translation>Der Ladevorgang wurde abgebrochen: kein Bild wurde geladen.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Entfernt alle Geometrien dieses Effekts.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Fügt eine positive Geometrie hinzu: Der Effekt wirkt in ihr.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Fügt eine negative Geometrie hinzu: Der Effekt wird in ihr entfernt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Kehrt die gewählte Geometrie um (positiv oder negativ).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Verdoppelt die gewählte Geometrie in die Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Löscht die gewählte Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Kehrt alle Geometrien um.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Zeigt das Bild ohne Maske.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Zeigt die Maske der gewählten oder berührten Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Zeigt die Maske aller Geometrien.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Wählt die nächste Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Wählt die vorige Geometrie.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Schließt das Fenster; alle Änderungen sind bereits übernommen.</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der gewählten Geometrie: von der Raute über die Ellipse zum Rechteck.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Härte des Randes der gewählten Geometrie.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Deckkraft der gewählten Geometrie.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Editor</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Verlauf hinzufügen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Bild ist zu groß</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>de-DE</source>
        <translation>de-DE</translation>
    </message>
    <message>
        <source>%1 von %2 Bildern der Quelle fehlen im Ergebnis: Ihre Zeitangaben liegen so dicht an denen anderer Bilder, dass sie keinen eigenen Platz bekamen.</source>
        <translation>%1 von %2 Bildern der Quelle fehlen im Ergebnis: Ihre Zeitangaben liegen so dicht an denen anderer Bilder, dass sie keinen eigenen Platz bekamen.</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Video wird verarbeitet (Ton)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Video wird verarbeitet (Umwandlung)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Video wird verarbeitet (Abschluss)</translation>
    </message>
    <message>
        <source>%1 von %2 Untertitelspuren konnten im Zielformat nicht übernommen werden.</source>
        <translation>%1 von %2 Untertitelspuren konnten im Zielformat nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Das Zielformat AVI kann die Sprachangaben der Spuren nicht aufnehmen.</source>
        <translation>Das Zielformat AVI kann die Sprachangaben der Spuren nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Die Untertitel der Quelle konnten nicht übernommen werden.</source>
        <translation>Die Untertitel der Quelle konnten nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Die Metadaten und Untertitel der Quelle konnten nicht übernommen werden.</source>
        <translation>Die Metadaten und Untertitel der Quelle konnten nicht übernommen werden.</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0101</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0101</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0201</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0201</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0030</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0030</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0130</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0130</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0230</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0230</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0330</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0330</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Es ist kein gültiger Videoauftrag geöffnet.</source>
        <translation>Es ist kein gültiger Videoauftrag geöffnet.</translation>
    </message>
    <message>
        <source>Die Quelldatei wurde nicht gefunden:
%1</source>
        <translation>Die Quelldatei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>Das Ziel ist die Quelldatei selbst. Bitte einen anderen Namen für das Ergebnis wählen:
%1</source>
        <translation>Das Ziel ist die Quelldatei selbst. Bitte einen anderen Namen für das Ergebnis wählen:
%1</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Video wird verarbeitet</translation>
    </message>
    <message>
        <source>Die Quelle konnte nur zum Teil gelesen werden: %1 von %2 Sekunden (%3 %) wurden verarbeitet.</source>
        <translation>Die Quelle konnte nur zum Teil gelesen werden: %1 von %2 Sekunden (%3 %) wurden verarbeitet.</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Video wird verarbeitet (Bild)</translation>
    </message>
    <message>
        <source>Der Ordner für das Ergebnis existiert nicht:
%1</source>
        <translation>Der Ordner für das Ergebnis existiert nicht:
%1</translation>
    </message>
    <message>
        <source>Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis wählen:
%1</source>
        <translation>Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis wählen:
%1</translation>
    </message>
    <message>
        <source>In den Ordner für das Ergebnis kann nicht geschrieben werden:
%1</source>
        <translation>In den Ordner für das Ergebnis kann nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:
%1</source>
        <translation>Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:
%1</translation>
    </message>
    <message>
        <source>Das Ziel nennt keinen Ordner. Bitte das Ergebnis in einem Ordner speichern:
%1</source>
        <translation>Das Ziel nennt keinen Ordner. Bitte das Ergebnis in einem Ordner speichern:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein unbekanntes Format:
%1</source>
        <translation>Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein unbekanntes Format:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei enthält kein Bild, nur Ton oder andere Spuren:
%1</source>
        <translation>Die Quelldatei enthält kein Bild, nur Ton oder andere Spuren:
%1</translation>
    </message>
    <message>
        <source>Die Bildrate der Quelldatei ist unbekannt oder unbrauchbar. Bitte im Video-Fenster eine Bildrate für das Ergebnis wählen:
%1</source>
        <translation>Die Bildrate der Quelldatei ist unbekannt oder unbrauchbar. Bitte im Video-Fenster eine Bildrate für das Ergebnis wählen:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Bildrate %1 ist ungültig.</source>
        <translation>Die gewählte Bildrate %1 ist ungültig.</translation>
    </message>
    <message>
        <source>Das gewählte Videoformat nimmt nur gerade Breiten und Höhen auf; das Ergebnis hätte %1 x %2 Pixel:
%3</source>
        <translation>Das gewählte Videoformat nimmt nur gerade Breiten und Höhen auf; das Ergebnis hätte %1 x %2 Pixel:
%3</translation>
    </message>
    <message>
        <source>Die Quelldatei wurde während der Bearbeitung verändert oder ersetzt:
%1</source>
        <translation>Die Quelldatei wurde während der Bearbeitung verändert oder ersetzt:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei konnte nicht gelesen werden. Sie ist beschädigt oder unvollständig:
%1</source>
        <translation>Die Quelldatei konnte nicht gelesen werden. Sie ist beschädigt oder unvollständig:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei ist beschädigt oder unvollständig: nur %1 von %2 Sekunden (%3 %) konnten gelesen werden, zu wenig für ein Ergebnis:
%4</source>
        <translation>Die Quelldatei ist beschädigt oder unvollständig: nur %1 von %2 Sekunden (%3 %) konnten gelesen werden, zu wenig für ein Ergebnis:
%4</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht geschrieben werden. Ist auf dem Datenträger noch Platz?
%1</source>
        <translation>Das Ergebnis konnte nicht geschrieben werden. Ist auf dem Datenträger noch Platz?
%1</translation>
    </message>
    <message>
        <source>Der Ton der Quelle konnte nicht übernommen werden; das Ergebnis hat keinen Ton.</source>
        <translation>Der Ton der Quelle konnte nicht übernommen werden; das Ergebnis hat keinen Ton.</translation>
    </message>
    <message>
        <source>Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video ohne HDR-Angaben; Farben und Helligkeiten weichen von der Quelle ab.</source>
        <translation>Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video ohne HDR-Angaben; Farben und Helligkeiten weichen von der Quelle ab.</translation>
    </message>
    <message>
        <source>Das Titelbild der Quelle wurde nicht übernommen.</source>
        <translation>Das Titelbild der Quelle wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Kapitel der Quelle wurden nicht übernommen.</source>
        <translation>Die Kapitel der Quelle wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Quelldatei ist leer:
%1</source>
        <translation>Die Quelldatei ist leer:
%1</translation>
    </message>
    <message>
        <source>Die Quelle hat %1 Bilder pro Sekunde. Gespeichert wird höchstens mit %2 Bildern pro Sekunde: Von %3 Bildern der Quelle werden nur %4 übernommen.</source>
        <translation>Die Quelle hat %1 Bilder pro Sekunde. Gespeichert wird höchstens mit %2 Bildern pro Sekunde: Von %3 Bildern der Quelle werden nur %4 übernommen.</translation>
    </message>
    <message>
        <source>Das Ergebnis würde %1 (Stunden:Minuten:Sekunden) lang und bestünde aus %2 Bildern, obwohl die Quelle nur %3 Bilder enthält: Große Lücken in den Zeitangaben der Quelle werden mit Wiederholungen gefüllt, und jedes dieser Bilder wird vergrößert.</source>
        <translation>Das Ergebnis würde %1 (Stunden:Minuten:Sekunden) lang und bestünde aus %2 Bildern, obwohl die Quelle nur %3 Bilder enthält: Große Lücken in den Zeitangaben der Quelle werden mit Wiederholungen gefüllt, und jedes dieser Bilder wird vergrößert.</translation>
    </message>
    <message>
        <source>Möchten Sie trotzdem fortfahren?</source>
        <translation>Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Videobearbeitung</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Soll die Videobearbeitung wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Das gewählte Videoformat wird zu einer großen Videodatei führen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Die Videobearbeitung hat keinen eigenen, privaten Ordner für ihre Zwischendateien. Bitte den Ordner prüfen:
%1</source>
        <translation>Die Videobearbeitung hat keinen eigenen, privaten Ordner für ihre Zwischendateien. Bitte den Ordner prüfen:
%1</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen Ordner wählen:
%1</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen Ordner wählen:
%1</translation>
    </message>
    <message>
        <source>Im Ordner für das Ergebnis kann kein eigener Ordner für die Zwischendateien angelegt werden:
%1</source>
        <translation>Im Ordner für das Ergebnis kann kein eigener Ordner für die Zwischendateien angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Tonspuren der Quelle konnten übernommen werden; das Video wurde nicht gespeichert:
%3</source>
        <translation>Nur %1 von %2 Tonspuren der Quelle konnten übernommen werden; das Video wurde nicht gespeichert:
%3</translation>
    </message>
    <message>
        <source>Das Video wurde nicht gespeichert: Der Arbeitsspeicher reichte nicht aus, ffmpeg konnte keinen Speicher mehr belegen. Bitte andere Programme schließen oder eine kleinere Zielgröße wählen:
%1</source>
        <translation>Das Video wurde nicht gespeichert: Der Arbeitsspeicher reichte nicht aus, ffmpeg konnte keinen Speicher mehr belegen. Bitte andere Programme schließen oder eine kleinere Zielgröße wählen:
%1</translation>
    </message>
    <message>
        <source>Das Video wurde nicht gespeichert: Das Programm darf nur %1 Dateien zugleich offen halten (ulimit -n), zu wenige, um alle %2 Tonspuren der Quelle zu übernehmen. Bitte die Grenze erhöhen und erneut speichern.</source>
        <translation>Das Video wurde nicht gespeichert: Das Programm darf nur %1 Dateien zugleich offen halten (ulimit -n), zu wenige, um alle %2 Tonspuren der Quelle zu übernehmen. Bitte die Grenze erhöhen und erneut speichern.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das verzeichnete Bild automatisch in den Rahmen ein</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Neutrale Farbe in der Vorschau aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Farbe zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt die Werte dieses Bereichs auf ihre Standardwerte zurück</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Für diesen Bereich gibt es keine Vorgaben; angezeigt wird, ob die Werte den Standardwerten oder eigenen Einstellungen entsprechen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Vorgaben für diesen Bereich: eine Auswahl übernimmt ihre Werte</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Bereich Eigene Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Hilfsgitter über der Vorschau ein- und ausschalten</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Gitterlinien</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft des Gitters</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspekt-Ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger als Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger als Farbton, Sättigung und Helligkeit</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Auflösung: %1x%2 Pixel (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Einstellungen auf das Bild anwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fenster schließen, ohne anzuwenden</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Anzeige; ändert das Ergebnis nicht</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Neues User Profil mit den Standardwerten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Neues User Profil mit den aktuellen Einstellungen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Einstellungen auf die Werte des Profils zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und User Profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Aktuelle Einstellungen im Profil speichern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Profil der Kamera auswählen</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren User Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>User Profil hinzufügen</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Horizont in der Vorschau ziehen, um das Bild gerade auszurichten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Winkelkreis beim Ziehen anzeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Zeigt alle Bereiche; geöffnet werden die Bereiche mit geänderten Werten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Zeigt nur den Bereich „%1“</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Weißabgleich: Temperatur, von kalt bis warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Entrauschen und Schärfen: Qualität, von gering bis hoch</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Entrauschen und Schärfen: Entrauschen, von niedrig bis hoch</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Entrauschen und Schärfen: Farbrauschen, von schwach bis stark</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entrauschen und Schärfen: Farbwolken, von schwach bis stark</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entrauschen und Schärfen: Banding, von schwach bis stark</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Entrauschen und Schärfen: Glätten, von rau bis glatt</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entrauschen und Schärfen: Hotpixel, von scharf bis weich</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Entrauschen und Schärfen: Schärfen, von niedrig bis hoch</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Farbbalance: Cyan/Rot, von Cyan bis Rot</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Farbbalance: Magenta/Grün, von Magenta bis Grün</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Farbbalance: Gelb/Blau, von Gelb bis Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Farbbalance: Weiß, von dunkel bis hell</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Farbbalance: Cyan/Rot, von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Farbbalance: Magenta/Grün, von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Farbbalance: Gelb/Blau, von - bis +</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Farbbalance: Schwarz, von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Farbbalance: Cyan/Rot, von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Farbbalance: Magenta/Grün, von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Farbbalance: Gelb/Blau, von - bis +</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Belichtung: EV, von -10 EV bis 10 EV</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Belichtung: EV Feinheit, von -1 EV bis 1 EV</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Belichtung: Brillianz, von normal bis brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Belichtung: Helligkeit, von dunkel bis hell</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Belichtung: Dynamische Helligkeit, von dunkel bis hell</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Belichtung: Kontrast, von gering bis hoch</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Belichtung: Schatten, von dunkler bis heller</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Belichtung: Schatten normalisieren, von aus bis max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Belichtung: Lichter normalisieren, von aus bis max</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Belichtung: Lichter, von dunkler bis heller</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Belichtung: Weicher Kontrast, von dunkel bis hell</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Belichtung: Schwarzpunkt, von schwarz bis grau</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Belichtung: Weißpunkt, von grau bis weiß</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail: Klarheit, von weich bis klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail: Schatten, von schwach bis stark</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail: Mitteltöne, von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail: Lichter, von schwach bis stark</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail: Mikrodetails, von gering bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail: Schatten, von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail: Mitteltöne, von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail: Lichter, von schwach bis stark</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Detail: Weiche Details, von weich bis details</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Farbe: Beugung Grün, von - bis +</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Farbe: Beugung Blau, von - bis +</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Farbe: Beugung Rot, von - bis +</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Farbe: Aberrationsk., von gering bis hoch</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Farbe: Farbdynamik, von niedrig bis hoch</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Farbe: Leuchtkraft, von niedrig bis hoch</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbe: Schatten, von farblos bis farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbe: Lichter, von farblos bis farbig</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Farbe: Pastell, von gering bis hoch</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Farbe: Bleichen, von gering bis hoch</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Farbe: Gamma Rot, von aus bis max</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Farbe: Gamma Grün, von aus bis max</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Farbe: Gamma Blau, von aus bis max</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Farbe: Farbwinkel, von -180 bis 180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette: Rot, von schwach bis stark</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette: Orange, von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette: Gelb, von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette: Grün, von schwach bis stark</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette: Himmelblau, von schwach bis stark</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette: Königsblau, von schwach bis stark</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette: Violett, von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette: Magenta, von schwach bis stark</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Verzeichnung: Randlicht, von dunkel bis hell</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Verzeichnung: Linsenkorrektur, von Tonne bis Kissen</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Verzeichnung: Drehung, von links bis rechts</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Verzeichnung: Vertikal, von vorn bis hinten</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Verzeichnung: Horizontal, von links bis rechts</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Verzeichnung: Zoom, von kleiner bis größer</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Verzeichnung: Trapez L-R, von links bis rechts</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Verzeichnung: Trapez O-U, von oben bis unten</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Verzeichnung: Strecken L-R, von links bis rechts</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Verzeichnung: Strecken O-U, von oben bis unten</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Verzeichnung: Aspekt, von schmal bis breit</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verzeichnung: Verschiebung L-R, von links bis rechts</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verzeichnung: Verschiebung O-U, von oben bis unten</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Anteil dieser Farbe am Weißabgleich</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Compare Window Original Image FAMILY_QUORVEL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_QUORVEL</source>
        <translation>Bearbeitet</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Abgestuft</source>
        <translation>Abgestuft</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ein Bildpunkt je Bildschirmpunkt</source>
        <translation>Ein Bildpunkt je Bildschirmpunkt</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Das Bild ohne die gemalten Effekte zeigen</source>
        <translation>Das Bild ohne die gemalten Effekte zeigen</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Skalierung horizontal</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Skalierung vertikal</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Bildmontage</source>
        <translation>Bildmontage</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Kolorieren</source>
        <translation>Kolorieren</translation>
    </message>
    <message>
        <source>Maske %1</source>
        <translation>Maske %1</translation>
    </message>
    <message>
        <source>Maske ein- oder ausschalten</source>
        <translation>Maske ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>Maske einfügen</source>
        <translation>Maske einfügen</translation>
    </message>
    <message>
        <source>Maske vereinigen</source>
        <translation>Maske vereinigen</translation>
    </message>
    <message>
        <source>Schnittmenge einfügen</source>
        <translation>Schnittmenge einfügen</translation>
    </message>
    <message>
        <source>Differenz einfügen</source>
        <translation>Differenz einfügen</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Verlauf hinzufügen</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Maske laden</translation>
    </message>
    <message>
        <source>Die Maske ist ausgeschaltet.</source>
        <translation>Die Maske ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Malen Sie die Bereiche, in denen der Effekt wirkt.</source>
        <translation>Malen Sie die Bereiche, in denen der Effekt wirkt.</translation>
    </message>
    <message>
        <source>Malen Sie die Bereiche, in denen die Maske wirkt.</source>
        <translation>Malen Sie die Bereiche, in denen die Maske wirkt.</translation>
    </message>
    <message>
        <source>Bild für die Montage laden</source>
        <translation>Bild für die Montage laden</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Seitenverhältnis automatisch</source>
        <translation>Seitenverhältnis automatisch</translation>
    </message>
    <message>
        <source>Links und rechts tauschen</source>
        <translation>Links und rechts tauschen</translation>
    </message>
    <message>
        <source>Oben und unten tauschen</source>
        <translation>Oben und unten tauschen</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Verschiebung horizontal</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Verschiebung vertikal</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Position Anfang</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Position Hoch</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Position Runter</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Position Ende</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Maske ausblenden</source>
        <translation>Maske ausblenden</translation>
    </message>
    <message>
        <source>Deckkraft der Maske</source>
        <translation>Deckkraft der Maske</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Maske voll zeigen</source>
        <translation>Maske voll zeigen</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Anheben</source>
        <translation>Anheben</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Absenken</source>
        <translation>Absenken</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank ...</source>
        <translation>Texturdatenbank ...</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Bild als Textur laden</source>
        <translation>Bild als Textur laden</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Textur als Bild speichern</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Player schließen</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder überblenden</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Stärke der Gewichtungskarten</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selektiver Maler</source>
        <translation>Selektiver Maler</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenz-Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Hin und zurück abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Wiedergabe starten oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Retusche-Stempel</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stempel-Parameter</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Datenaustausch</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiter Suchbereich</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr weiter Suchbereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Ansicht. Doppelklick: die Startvergrößerung.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Zeigt das korrigierte Bild als Kantenbild, auf dem Übergänge deutlicher zu sehen sind.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke des Kantenbilds.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Korrekturen in der Ansicht anwenden oder das unkorrigierte Bild zeigen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Quellbereiche und Verbindungslinien aller Korrekturen zeigen; sie lassen sich dann auch verschieben.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Gründlichkeit und Reichweite der Suche nach dem besten Quellbereich.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Neue Korrektur: der nächste Klick ins Bild setzt sie.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Für alle Korrekturen den besten Quellbereich neu suchen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Alle Korrekturen löschen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Den Quellbereich der ausgewählten Korrektur wieder automatisch suchen lassen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Die ausgewählte Korrektur löschen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Die Korrekturen in eine Datei speichern, um sie auf andere Bilder anzuwenden.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Korrekturen aus einer Datei laden.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fenster schließen; die Korrekturen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Korrekturen speichern</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Meine Korrekturen</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Korrekturen laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Korrekturen wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht ersetzt werden.</source>
        <translation>Die Datei konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Für dieses Bild ist nicht genug Speicher frei.</source>
        <translation>Für dieses Bild ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_TESMAR</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_TESMAR</source>
        <translation>Verwirft das vergrößerte Ergebnis und schließt die Vergleichsansicht.</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_TESMAR</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_TESMAR</source>
        <translation>Übernimmt das vergrößerte Ergebnis und schließt die Vergleichsansicht.</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links das Ergebnis, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links das Original, rechts das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das Ergebnis, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Qualitätsansicht ein/aus</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersichtsfenster ein/aus</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe ein/aus</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerungsstufe der Lupe</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10-fach</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CTimelineLabel</name>
    <message>
        <source>Zeitindex</source>
        <translation>Zeitindex</translation>
    </message>
    <message>
        <source>Geben Sie einen Zeitindex ein.</source>
        <translation>Geben Sie einen Zeitindex ein.</translation>
    </message>
    <message>
        <source>Linke Begrenzung</source>
        <translation>Linke Begrenzung</translation>
    </message>
    <message>
        <source>Geben Sie eine linke Begrenzung ein.</source>
        <translation>Geben Sie eine linke Begrenzung ein.</translation>
    </message>
    <message>
        <source>Rechte Begrenzung</source>
        <translation>Rechte Begrenzung</translation>
    </message>
    <message>
        <source>Geben Sie eine rechte Begrenzung ein.</source>
        <translation>Geben Sie eine rechte Begrenzung ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Videoqualität:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefaktreduzierung:</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Auflösung: %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Ende: %1</source>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>Ziel Einstellungen zurücksetzen</source>
        <translation>Zieleinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Zieleinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Video Codec 0</source>
        <translation>H.264 (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 3</source>
        <translation>H.265 (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 2</source>
        <translation>AV1 (MKV)</translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation>Unkomprimiert (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Spielt das Quellvideo im Videoprogramm des Systems ab.</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Spielt das fertige Zielvideo im Videoprogramm des Systems ab.</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Spiegelt das Video waagerecht.</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Spiegelt das Video senkrecht.</translation>
    </message>
    <message>
        <source>tooltip Video Window FPS</source>
        <translation>Bildrate des Zielvideos in Bildern pro Sekunde.</translation>
    </message>
    <message>
        <source>tooltip Video Window Reset Destination Settings</source>
        <translation>Setzt die Einstellungen des Zielvideos auf die Werte der Quelle zurück.</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Übernimmt die Tonspuren der Quelle in das Zielvideo.</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Übernimmt Metadaten und Untertitel der Quelle in das Zielvideo.</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Videoformat und Container des Zielvideos.</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Kompressionsqualität des Zielvideos: höher ergibt größere Dateien.</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Wie stark Kompressionsartefakte der Quelle vor dem Vergrößern entfernt werden.</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Zeitleiste vergrößern/verkleinern.</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Berechnet das Zielvideo mit den gewählten Einstellungen und speichert es.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Quell Farbton</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Ziel Farbton</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Mitte des gewählten Farbtonbereichs. Der Bereich wandert mit, seine Breite bleibt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die gewählten Farben verschoben werden.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Quell Sättigung</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Ziel Sättigung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Mitte des gewählten Sättigungsbereichs. Der Bereich wandert mit, seine Breite bleibt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Sättigung, zu der die gewählten Farben verschoben werden.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Quell Belichtung</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Ziel Belichtung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Schwelle der Helligkeit: dunklere Farben fallen sanft aus der Auswahl.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Helligkeit, zu der die gewählten Farben verschoben werden.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Neuer Layer</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Layer speichern</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Layer einladen</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Meine Layer</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Layer laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Layer wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layer (*.%1)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll dieser Layer wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Öffnet oder schließt die Einstellungen dieses Layers.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Schaltet den Layer in der Berechnung ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Wählt die Quellfarbe mit der Pipette im Bild.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Wählt die Zielfarbe mit der Pipette im Bild.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Löscht diesen Layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Schiebt den Layer eine Stelle nach oben.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Schiebt den Layer eine Stelle nach unten.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Kehrt die Auswahl um: alle anderen Farben werden verändert.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Kopiert die Einstellungen dieses Layers.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Ersetzt die Einstellungen dieses Layers durch die kopierten.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Zeigt die Auswahl dieses Layers als Maske über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Speichert die Maske dieses Layers als Bild.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Farbrad und Regler der gewählten und der Zielfarben. Auf dem Rad lassen sich die Grenzen des Bereichs und der ganze Bereich ziehen.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quell Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Zeigt oder verbirgt die Regler der Quellfarbe.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Quell Weichheit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Breite des weichen Rands der Auswahl.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Ziel Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Übernimmt die Quellfarbe als Zielfarbe.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Ziel Sättigungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Sättigung der veränderten Farben; in der Mitte unverändert.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Ziel Belichtungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Kontrast der Helligkeit der veränderten Farben; in der Mitte unverändert.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Setzt die Farbeinstellungen dieses Layers zurück.</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Layer kopieren</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quell Farbe kopieren</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Farbmodul</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Echtzeit-Anzeige beim Ziehen im Farbrad</source>
        <translation>Echtzeit-Anzeige beim Ziehen im Farbrad</translation>
    </message>
    <message>
        <source>Maskenfarbe</source>
        <translation>Maskenfarbe</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Nicht wählbare Bereiche hell statt dunkel zeigen</source>
        <translation>Nicht wählbare Bereiche hell statt dunkel zeigen</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Echtzeit</translation>
    </message>
</context>
<context>
    <name>ColorModule::CImageControls</name>
    <message>
        <source>Verkleinern</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Original zeigen</source>
        <translation>Original zeigen</translation>
    </message>
    <message>
        <source>Das unveränderte Bild statt des Ergebnisses zeigen</source>
        <translation>Das unveränderte Bild statt des Ergebnisses zeigen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ein Bildpunkt je Bildschirmpunkt</source>
        <translation>Ein Bildpunkt je Bildschirmpunkt</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
    </message>
</context>
<context>
    <name>GUI::SaveDialog</name>
    <message>
        <source>Ein Dateiname mit Anführungszeichen (&quot;) kann hier nicht gespeichert werden: Der Dialog liest Text zwischen Anführungszeichen als Liste mehrerer Namen. Bitte einen Namen ohne Anführungszeichen eingeben:
%1</source>
        <translation>Ein Dateiname mit Anführungszeichen (&quot;) kann hier nicht gespeichert werden: Der Dialog liest Text zwischen Anführungszeichen als Liste mehrerer Namen. Bitte einen Namen ohne Anführungszeichen eingeben:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; existiert bereits. Soll sie ersetzt werden?</source>
        <translation>Die Datei &quot;%1&quot; existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Diese Dateien existieren bereits. Sollen sie ersetzt werden?
%1</source>
        <translation>Diese Dateien existieren bereits. Sollen sie ersetzt werden?
%1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Der Dateiname ist %1 Bytes lang, das Dateisystem nimmt höchstens %2 Bytes je Name. Es wurde nichts gespeichert; bitte einen kürzeren Namen wählen:
%3</source>
        <translation>Der Dateiname ist %1 Bytes lang, das Dateisystem nimmt höchstens %2 Bytes je Name. Es wurde nichts gespeichert; bitte einen kürzeren Namen wählen:
%3</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Quorvel. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;https://www.CODE_HOMEPAGEURL.com&quot;&gt;www.CODE_HOMEPAGEURL.com&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Entwickelt vom Quorvel-Team.&lt;/p&gt;&lt;p&gt;Symbole: „Silk“ von Mark James (famfamfam.com), Lizenz Creative Commons Namensnennung 2.5 (CC-BY 2.5).&lt;/p&gt;&lt;p&gt;Dank an die Entwickler von Qt, FreeImage, FFmpeg, zlib und OpenCL-ICD-Loader/PoCL.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt; (ffmpeg, ffprobe; als eigene Programme aufgerufen): GNU LGPL 2.1 oder später bzw. GNU GPL 2 oder später, je nach Übersetzung; https://ffmpeg.org&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU LGPL 3; https://www.qt.io&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage 3.18&lt;/b&gt;: FreeImage Public License 1.0 oder GNU GPL 2/3; https://freeimage.sourceforge.io&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib-Lizenz; https://zlib.net&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL-ICD-Loader (ocl-icd)&lt;/b&gt;: BSD-2-Clause; &lt;b&gt;PoCL&lt;/b&gt;: MIT-Lizenz (zur Laufzeit, wenn vorhanden)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk-Symbole&lt;/b&gt; von Mark James: Creative Commons Namensnennung 2.5 (CC-BY 2.5); http://www.famfamfam.com/lab/icons/silk/&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Entfernt die markierten Varianten aus dem Raster.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Zeigt wieder alle Varianten in der ganzen Ansicht.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für die Verbindung zwischen seinen Programmstarts. Weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</source>
        <translation>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für die Verbindung zwischen seinen Programmstarts. Weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</translation>
    </message>
    <message>
        <source>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für seine Einstellungen. Es behält deshalb keine Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende dieses Programmlaufs.</source>
        <translation>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für seine Einstellungen. Es behält deshalb keine Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende dieses Programmlaufs.</translation>
    </message>
    <message>
        <source>Quorvel läuft bereits, ist aber nicht zu erreichen. Dieser und weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</source>
        <translation>Quorvel läuft bereits, ist aber nicht zu erreichen. Dieser und weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</translation>
    </message>
    <message>
        <source>Quorvel kann in den Ordner für seine Einstellungen nicht schreiben (ist der Datenträger voll?). Was Sie jetzt einstellen, wird deshalb womöglich nicht behalten.</source>
        <translation>Quorvel kann in den Ordner für seine Einstellungen nicht schreiben (ist der Datenträger voll?). Was Sie jetzt einstellen, wird deshalb womöglich nicht behalten.</translation>
    </message>
    <message>
        <source>Den Ordner der Kaltrin-Produktfamilie nutzt Quorvel nicht: Es liest und startet daraus keine Programme der Familie und trägt sich dort nicht ein.</source>
        <translation>Den Ordner der Kaltrin-Produktfamilie nutzt Quorvel nicht: Es liest und startet daraus keine Programme der Familie und trägt sich dort nicht ein.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe qorvel Browser</source>
        <translation>Gefundenes Bild; Doppelklick auf die Vorschau öffnet es</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe quorvel</source>
        <translation>Gefundene Reihe; nur angehakte Reihen werden berechnet</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätze Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR-Stil:</translation>
    </message>
    <message>
        <source>PP Voreinstellung Quorvel:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Die Stapelverarbeitung sortiert jetzt die Quelldateien auf der Festplatte um, statt Ergebnisse zu berechnen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext quorvel</source>
        <translation>&lt;h3&gt;Bilddaten-Browser&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Ordner: seine Bilder erscheinen als Reihen. Öffnen Sie eine Reihe, um sie zu bearbeiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext quorvel</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie Quell- und Zielordner, eine Voreinstellung und ein Format; jede aktive Reihe wird berechnet und im Zielordner gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell- und Zielordner wählen...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Ordner mit den Bildern wählen</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Wie Bilder zu Reihen zusammengefasst werden</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder aller Unterordner einlesen</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Ordner für die Ergebnisse wählen</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisse</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Benennt die Quelldateien nach der Namensmaske um, statt Ergebnisse zu berechnen</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Neuer Dateiname: # steht für eine Ziffer der Nummer</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Standardmaske einsetzen</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Die Quelldateien nach dem Umsortieren löschen</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Jede Reihe in einen eigenen Unterordner legen</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Voreinstellung der Belichtungsverschmelzung für alle Reihen</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Look, mit dem jede Reihe fertiggestellt wird</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama, damit Effekte über den linken und rechten Rand nahtlos bleiben.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Ergebnis automatisch optimieren</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die gefundenen Reihen; nur aktive Reihen werden berechnet</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Reihen aus nur einem Bild entfernen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen des Fensters zurücksetzen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fenster schließen, ohne zu berechnen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle aktiven Reihen berechnen und speichern</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Order wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Previews der gefundenen Belichtungsreihen werden erzeugt...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Belichtungsreihen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Übersprungene Dateien:</source>
        <translation>Übersprungene Dateien:</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Textgröße der Ergebnisseite</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Beendet den Benchmark und schließt das Fenster.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position in der Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die GPS-Position des Bildes im Webbrowser auf einer Karte.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR-Gewichtung</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wählt, wie die Bilder der Belichtungsreihe zum HDR-Bild gewichtet werden.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminanz und Kongruenz</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Bild der Belichtungsreihe ein/aus</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget quorvel</source>
        <translation>Die Belichtungsreihe: jedes Bild mit seinem Gewicht und Belichtungswert.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Bild der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtungsbild: zeigt, wie stark jedes Pixel dieses Bildes in das HDR-Bild eingeht.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Erzeugt dieses Bild synthetisch aus dem Masterbild.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Gewicht dieses Bildes im HDR-Bild, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert dieses Bildes in Blendenstufen (EV).</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe wählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf wählen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Standard für die Körnung wählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen GrainDefault-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Ohne Körnung</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Mit Körnung</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Körnung standardmäßig aus</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Körnung standardmäßig an</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Histogramm der Luminanz ein/aus</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Histogramm des Rotkanals ein/aus</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Histogramm des Grünkanals ein/aus</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Histogramm des Blaukanals ein/aus</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Kumulatives Histogramm ein/aus</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Suche im Bildpfad</source>
        <translation>Suche im Bildpfad</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>History löschen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>History löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle History Einträge endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Anzeigequalität: glatte Skalierung ein/aus</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden:</source>
        <translation>Die Datei kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://quorvel.example/de/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>quorvel</translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation>Speicherwarnung</translation>
    </message>
    <message>
        <source>Zoom Hoher Speicherbedarf - fortfahren?</source>
        <translation>Das Vergrößern braucht viel Arbeitsspeicher. Fortfahren?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kurvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>Keine Tiefenkarte vorhanden.</source>
        <translation>Keine Tiefenkarte vorhanden.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Super-Resolution abgebrochen:</source>
        <translation>Super-Resolution abgebrochen:</translation>
    </message>
    <message>
        <source>wurde nicht gespeichert</source>
        <translation>wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>SR Sekunden Abkürzung</source>
        <translation>s</translation>
    </message>
    <message>
        <source>SR Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Bildgröße</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Video einladen...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>Videoframe speichern...</source>
        <translation>Videoframe speichern...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Video speichern...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kaltrin&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kaltrin&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Kaltrin&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der &apos;Kaltrin&apos;-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undo-Punkt holen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz-Player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon-Informationen</translation>
    </message>
    <message>
        <source>Quorvel Kaltrin Start</source>
        <translation>&lt;h2&gt;Willkommen bei Quorvel 1&lt;/h2&gt;&lt;p&gt;Laden Sie ein Bild, eine Belichtungsreihe, ein Projekt oder ein Video über das Menü „Datei“ oder ziehen Sie die Dateien in das Fenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Vorschaumodus! Für das Senden neu berechnen?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Vorschaumodus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Quorvel-Kaltrin Projektdatei</source>
        <translation>Quorvel-Kaltrin Projektdatei</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>quorvel kaltrin Einzelbild laden</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neuen Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Bitte nur eine Video-Datei einladen.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Bitte laden Sie nur Videodateien ein.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stile...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutzen die aktuelle Version</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Nachbearbeitung</translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation>Wollen Sie Ihren aktuellen Bearbeitungsstand verwerfen?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Daten eines unterbrochenen Speicherns liegen in: %1</source>
        <translation>Daten eines unterbrochenen Speicherns liegen in: %1</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>Projektversion ist nicht kompatibel.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Wiederherstellung</translation>
    </message>
    <message>
        <source>Undo-Stufen übersprungen: %1 angegeben, %2 vorhanden</source>
        <translation>Undo-Stufen übersprungen: %1 angegeben, %2 vorhanden</translation>
    </message>
    <message>
        <source>Undo-Stufe übersprungen: %1</source>
        <translation>Undo-Stufe übersprungen: %1</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Die Stapelverarbeitung wendet die gewählten Voreinstellungen auf viele Bilder nacheinander an. Wählen Sie die Bilder, die Voreinstellungen und den Zielordner und starten Sie die Berechnung.</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Videodatei öffnen</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Mein Video</translation>
    </message>
    <message>
        <source>Speicher Information</source>
        <translation>Speicherinformation</translation>
    </message>
    <message>
        <source>Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.</source>
        <translation>Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Freier Stil</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Schriftgröße 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Schriftgröße 5</translation>
    </message>
    <message>
        <source>Die Vergrößerung konnte nicht berechnet werden, weil nicht genug Arbeitsspeicher frei ist. Es wurde nichts gespeichert. Eine kleinere Zielgröße braucht weniger Speicher.</source>
        <translation>Die Vergrößerung konnte nicht berechnet werden, weil nicht genug Arbeitsspeicher frei ist. Es wurde nichts gespeichert. Eine kleinere Zielgröße braucht weniger Speicher.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Gestapeltes Bild einladen</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Wollen Sie das gestapelte Ergebnisbild einladen?</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>BIASframes auswählen</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>DARKframes auswählen</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>FLATframes auswählen</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>LIGHTframes auswählen</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Erneut speichern?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert.</source>
        <translation>Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Der Exportordner ist kein eigener Ordner dieses Benutzers. Es wurde nichts exportiert.</source>
        <translation>Der Exportordner ist kein eigener Ordner dieses Benutzers. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Das Filter-Plugin hat keinen gültigen Exportpfad genannt. Das Ergebnisbild wurde nicht gespeichert, das Programm bleibt geöffnet.</source>
        <translation>Das Filter-Plugin hat keinen gültigen Exportpfad genannt. Das Ergebnisbild wurde nicht gespeichert, das Programm bleibt geöffnet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Analyse prüft die aktiven Bilder der Belichtungsreihe auf zu dunkle, zu helle und unscharfe Aufnahmen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Es ist nur ein Bild aktiv: es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Beim Deaktivieren bleibt mindestens ein Bild aktiv.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse der Belichtungsreihe</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann so nicht geschrieben werden. Eine Belichtungsreihe wird in diesen Formaten gespeichert: %2</source>
        <translation>Die Datei &quot;%1&quot; kann so nicht geschrieben werden. Eine Belichtungsreihe wird in diesen Formaten gespeichert: %2</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; kann nicht gestartet werden.</source>
        <translation>Das Programm &quot;%1&quot; kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Die Web-Animation wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen:</source>
        <translation>Die Web-Animation wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen:</translation>
    </message>
    <message>
        <source>Das Video wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem es liegt, umbenennen oder ersetzen:</source>
        <translation>Das Video wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem es liegt, umbenennen oder ersetzen:</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanzabstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanzabstand normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanzabstand weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanzabstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanz-Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanz-Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanz-Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Lineare Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Lineare Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Lineare Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sättigung scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sättigung weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sättigung sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absoluter Abstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absoluter Abstand normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absoluter Abstand weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absoluter Abstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB-Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB-Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB-Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absoluter Abstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absoluter Abstand normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absoluter Abstand weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absoluter Abstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximale Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximale Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximale Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximale Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Fokusstapel MSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Fokusstapel MSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Fokusstapel MSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Fokusstapel MCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Fokusstapel MCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Fokusstapel MCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Fokusstapel PMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Fokusstapel PMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Fokusstapel PMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Fokusstapel PMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Fokusstapel PMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Fokusstapel PMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Fokusstapel RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Fokusstapel RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Fokusstapel RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Fokusstapel Varianz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Fokusstapel Varianz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Fokusstapel Varianz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Fokusstapel linear scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Fokusstapel linear weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Fokusstapel linear sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Fokusstapel Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Fokusstapel Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Fokusstapel Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Details entfernen (Median) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Details entfernen (Median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Details entfernen (Median) weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Details hervorheben (Luminanz) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Details hervorheben (Luminanz) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Details hervorheben (Luminanz) weich</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusionssummen</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget quorvel</source>
        <translation>&lt;h3&gt;HDR Algorithmen&lt;/h3&gt;&lt;p&gt;Wählen Sie hier, wie die Belichtungsreihe zum HDR-Bild verschmolzen wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Lightroom übergeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop übergeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop Elements übergeben</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Bearbeitung abbrechen, ohne ein Ergebnis zu übergeben</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Geisterbildkorrektur der Reihe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokales MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Geisterbilder örtlich erkennen</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Motive für die örtliche Erkennung</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Überblendung</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkorrektur für Panoramen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Methode, mit der die Belichtungen zum HDR-Bild verschmolzen werden</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Diskrete Fusion mit 32 Bit</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integrale Fusion mit 64 Bit (Ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Szenario, nach dem die integrale Fusion gewichtet</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Wahl der Fusionsmethode</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Mehrfache Summierung der Fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Fusion dreifach summieren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Fusion fünffach summieren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Fusion siebenfach summieren</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Messerscharfe Fusion</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Kehrt Vorder- und Hintergrund der Tiefenkarte um</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Tiefenkarte Glättung</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Tiefenkarte Erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Speichert die Tiefenkarte als Bild</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Kompression der HDR-Dynamik</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Passt die Kompression für hohen Kontrast an</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Passt die Kompression an die Helligkeit des Bildes an</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Passt die Kompression für eine starke Komprimierung an</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Verlauf der Kompressionskurve</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang der Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Vorgaben für die Fusion der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung des gewählten Verfahrens</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Verschmilzt die Belichtungen nach ihren gemittelten Gewichten</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius der Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert Halos an harten Kanten</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Entrauscht die Fusion von scharf bis weich</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Verschiebt die Gewichtung zwischen Nacht und Tag</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättung der Gewichte</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC quorvel</source>
        <translation>&lt;p&gt;In den Einstellungen legen Sie fest, wie das Programm arbeitet: Pfade, Sprache, Berechnung, Speicherformate und Sicherheitsabfragen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Halten Sie den Mauszeiger über eine Einstellung, um ihre Erklärung zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Unzulässiger Programmpfad für den Export gefunden: Das Programm selbst kann nicht als externes Programm dienen.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Exportfeld umbenennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Die Abtastdichte Stufe 5 braucht sehr viel Rechenzeit.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Die Abtastdichte Stufe 6 braucht extrem viel Rechenzeit.</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Ergebnisvideos</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem Projekte gespeichert und geöffnet werden.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, aus dem Belichtungsreihen geladen werden.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, aus dem Einzelbilder geladen werden.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Ordner, in dem Ergebnisvideos gespeichert werden.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner der Voreinstellungen.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma-Optionen</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert, mit dem Fließkomma-Bilder in das HDR-Bild eingehen.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet den HDR-Gamma-Wert auch in der Bildanzeige an.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU-Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Tooltips aktivieren</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Tooltips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann der Fortschrittsbalken während einer Berechnung erscheint.</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach 1/2 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach 1 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Projektdateien: höher spart Platz und braucht mehr Zeit.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>alle Prozessorkerne nutzen</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Komprimiert Projektdateien mit allen Prozessorkernen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo-Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Stufen mit dem Projekt, damit sie nach dem Öffnen wieder verfügbar sind.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Stufen; „beliebig“ setzt keine Grenze.</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Freier Speicherplatz in GB, der für Undo-Punkte mindestens bleiben muss.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Vorschau in voller Bildgröße, Pixel für Pixel.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Schnelle Vorschau in verkleinerter Größe.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschau in Megapixel, 0,3 bis 8,3.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat, in dem Bilder an externe Programme übergeben werden.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Speichert die Exportdateien neben der Originaldatei statt im temporären Ordner.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Präfix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Präfix eingeben</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Suffix eingeben</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Beispiel des Dateinamens; existiert die Datei, wird eine Nummer angehängt.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Diese externe Anwendung kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Externe Anwendung umbenennen</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Pfad des externen Bildbearbeiters.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Werte verbessern das Ergebnis und verlängern die Berechnung.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Berechnungsqualität, 1 bis 200 %.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Berechnungskerns (Superquadrik).</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vorschau der Kernform.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastdichte der Berechnung: höher ist genauer und langsamer.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR-Optionen</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Glättungsverfahren der HDR-Berechnung.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Form der Belichtungskurve.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Belichtungskurve.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping-Optionen</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Zahl der Iterationen des Tonemappings, 0 bis 20.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichte von Rot, Grün und Blau für die Luminanz: Norm oder eigene Werte.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil von Rot an der Luminanz.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil von Grün an der Luminanz.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil von Blau an der Luminanz.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Farbkreis in der gewählten Luminanz.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG-Qualität: kleinere Datei oder bessere Qualität.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Speichert JPEG mit optimierter Huffman-Kodierung (etwas kleinere Datei).</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressives JPEG speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Speichert JPEG progressiv: das Bild baut sich beim Laden schrittweise auf.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Kompressionsverfahren für TIFF-Dateien.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompressionsstufe für PNG-Dateien.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Speichert PNG im Zeilensprungverfahren (Interlacing).</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst angezeigt wird.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Fragt vor Aktionen nach, die Daten verwerfen.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Zeigt Hinweisdialoge auch dann, wenn sie schon einmal gezeigt wurden.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Setzt vor der RAW-Entwicklung automatisch einen Undo-Punkt.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Setzt vor dem HDR-Painter automatisch einen Undo-Punkt.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Setzt vor der Sensorfehlerkorrektur automatisch einen Undo-Punkt.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Setzt vor dem selektiven Zeichnen automatisch einen Undo-Punkt.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatischen Undo-Punkt vor dem Farbmodul</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Setzt vor dem Farbmodul automatisch einen Undo-Punkt.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt beim Import die Bildvorbereitung (Ausrichtung, Geisterbilder, Rauschen).</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Video-Einstellungen</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Video-Einstellungen mit neuem Video zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Setzt die Video-Einstellungen beim Laden eines neuen Videos zurück.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Reduzierte Video-Zeitleiste</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Zeigt in der Video-Zeitleiste weniger Vorschaubilder.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Ansicht auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagerechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Rundgang</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatischer Rundgang durch das Panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama-Betrachter schließen</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Spreizen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Stark spreizen</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Gleichmäßig schwach</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme aussparen</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Mittig</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette: nimmt den Wert aus dem Bild auf.</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild wählen.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Kurve waagerecht spiegeln.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Kurve senkrecht spiegeln.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in einer Datei speichern.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Filter anzeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken Filter</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>360 Grad Panorama Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Filter ausblenden</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Öffnet die Auswahl der Ebenenmodi mit Vorschau.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Geometrien dieses Effekts zeichnen und bearbeiten.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Geometrien dieses Effekts in den Zwischenspeicher kopieren.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Geometrien aus dem Zwischenspeicher einfügen.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Geometrien dieses Effekts löschen.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur für diesen Regler wählen.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Begrenzt addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Kein Blaukanal</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Ebeneneffekt: </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget quorvel VERSION_NORMAL</source>
        <translation>Die Effekte der Nachbearbeitung: Tonemapping und Filter, in der gewählten Reihenfolge angewandt.</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Nachbearbeitungsfilter</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe ist nur im Vorschaumodus möglich. Vorschaumodus einschalten?</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Verfahren: ein Klick fügt das Verfahren der Effektliste hinzu.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Nachbearbeitungsfilter: ein Klick fügt den Filter der Effektliste hinzu.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die gewählten Effekte, in der Reihenfolge ihrer Anwendung; Ziehen ändert die Reihenfolge.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama, damit die Effekte über den linken und rechten Rand hinweg nahtlos bleiben.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radiusanzeige ein/aus: zeigt den Radius des Reglers im Bild.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung 1: Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung 2: Blau-Kalt</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung 3: Gelbgrün</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung 4: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung 5: Grün</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung 6: Violett</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung 7: Gold</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung 8: Rot</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild mit einer Farbe: Vorgabe wählen, dann Farbton, Sättigung und Deckkraft anpassen.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Farbtonung zurücksetzen</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tönung</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Tönung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Deckkraft der Tönung</translation>
    </message>
    <message>
        <source>In Quellbild übernehmen</source>
        <translation>In Quellbild übernehmen</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die Größe des Quellbildes und wurde nicht übernommen.</source>
        <translation>Das Ergebnis hat nicht die Größe des Quellbildes und wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorverunreinigungen von Hand entfernen</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Korrekturfenster mit dem aktuellen Bild</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Korrekturen ein- oder ausschalten</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Die RAW-Entwicklung wirkt auf das Quellbild, bevor die Effekte berechnet werden.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Der selektive Pinsel wirkt auf das Ergebnis der Effekte.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Die Korrekturen von Kratzern und Sensorverunreinigungen wirken auf das Ergebnis der Effekte.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Kein Farbfilter (weiß)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen (kein Filter)</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbton des Filters für die Grauwandlung</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters für die Grauwandlung</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie oft jeder Tonemapping-Effekt der Kette zusätzlich läuft, und wie stark er Details an harten Kanten schützt.</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht: jeder Tonemapping-Effekt läuft einmal.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung: jeder Tonemapping-Effekt läuft ein weiteres Mal auf seinem Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht: jeder Tonemapping-Effekt läuft zwei weitere Male auf seinem Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Hält die Tonemapping-Effekte an Kanten mit starkem Helligkeitsunterschied näher an der ursprünglichen Farbe.</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Speichert eine Web-Seite, die das Ergebnis und das Original im Wechsel zeigt.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel der Web-Seite</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor der Web-Seite</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualität der JPEG-Bilder der Animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Wählt einen Ordner und speichert die Web-Animation dort</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Vergleicht alle Filmtypen im Varianten-Browser.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Kein Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmtyp, dessen Aussehen das Bild erhält</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor den Effekten anwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach den Effekten anwenden</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmtyps</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Entrauscht das Bild automatisch.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Verschiebt die Entrauschung gegenüber dem Optimum.</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Passt die Tonwerte automatisch an.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Verschiebt den Tonwert gegenüber dem Optimum.</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Passt die Klarheit automatisch an.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Verschiebt die Klarheit gegenüber dem Optimum.</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Passt die Farbdynamik automatisch an.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Verschiebt die Farbdynamik gegenüber dem Optimum.</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schärft das Bild automatisch.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Verschiebt die Schärfe gegenüber dem Optimum.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimiert das Bild automatisch; die Regler verschieben das Ergebnis.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Vergleicht alle Optimierungstypen im Varianten-Browser.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Art der Optimierung</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Löscht alle Trends der Optimierung.</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Schaltet alle Optimierungen ein.</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Schaltet alle Optimierungen ab.</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Bild fertigstellen: Vergrößerung und Looks</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Alle Effekte einzeln bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Lightroom übergeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop übergeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop Elements übergeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Bearbeitung ohne Ergebnis beenden</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneeberge</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>geringe Farbe</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Stärke der Struktur je Bildbereich der gewählten Szene</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Szene</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Bereiche auf 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Erkannte Bereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Bereiche auf 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Struktur in diesem Bereich</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Übergänge zwischen den Bereichen glätten</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;p&gt;Addieren: Die Effekte der gewählten Voreinstellungen werden zu einer neuen Voreinstellung zusammengefügt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung der Kombination.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der ersten Voreinstellung.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung der Kombination.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der zweiten Voreinstellung.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der kombinierten Voreinstellung.</translation>
    </message>
    <message>
        <source>Zu viele Effekte: %1 (ein Preset fasst höchstens %2)</source>
        <translation>Zu viele Effekte: %1 (ein Preset fasst höchstens %2)</translation>
    </message>
    <message>
        <source>Die Kombination hätte %1 Effekte, ein Preset fasst aber höchstens %2. Es wurde nichts gespeichert.</source>
        <translation>Die Kombination hätte %1 Effekte, ein Preset fasst aber höchstens %2. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht in &quot;%1&quot; gespeichert werden.</source>
        <translation>Die Voreinstellung konnte nicht in &quot;%1&quot; gespeichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben Sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Die Kopie der Voreinstellung konnte nicht als &quot;%1&quot; angelegt werden.</source>
        <translation>Die Kopie der Voreinstellung konnte nicht als &quot;%1&quot; angelegt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Voreinstellung verschieben</source>
        <translation>Voreinstellung verschieben</translation>
    </message>
    <message>
        <source>Die Reihenfolge konnte nicht gespeichert werden: &quot;%1&quot; und &quot;%2&quot; bleiben, wie sie waren.</source>
        <translation>Die Reihenfolge konnte nicht gespeichert werden: &quot;%1&quot; und &quot;%2&quot; bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Galerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Voreinstellungen:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Voreinstellungen:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Voreinstellungen:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Voreinstellungen:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Voreinstellungen:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import von Voreinstellungen</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Voreinstellung exportieren</translation>
    </message>
    <message>
        <source>Ein Preset kann nicht in seine eigene Datei exportiert werden.</source>
        <translation>Eine Voreinstellung kann nicht in ihre eigene Datei exportiert werden.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Voreinstellungen für die Nachbearbeitung gefunden! Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Voreinstellung: Klicken wendet sie an, das Menü bietet Kopieren, Umbenennen, Löschen und Zurücksetzen.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget quorvel</source>
        <translation>Die Voreinstellungen: fertige Zusammenstellungen von Effekten, nach Kategorien gefiltert.</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Erstellt einen Browser mit allen gewählten Voreinstellungen auf dem aktuellen Bild.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Die geänderte Voreinstellung &quot;%1&quot; konnte nicht im Projekt gespeichert werden.</source>
        <translation>Die geänderte Voreinstellung &quot;%1&quot; konnte nicht im Projekt gespeichert werden.</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Der Ordner für die Galerie konnte nicht angelegt werden:</source>
        <translation>Der Ordner für die Galerie konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>Die Galerie wurde geschrieben, wird aber nicht geöffnet:</source>
        <translation>Die Galerie wurde geschrieben, wird aber nicht geöffnet:</translation>
    </message>
    <message>
        <source>Andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen.</source>
        <translation>Andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen.</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Time elapsed: </source>
        <translation>Vergangene Zeit: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Geschätzte Restzeit: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten: Protokoll ansehen oder fortfahren.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>wird ermittelt</translation>
    </message>
    <message>
        <source>Ein weiterer Programmstart wartet, bis diese Arbeit beendet ist:</source>
        <translation>Ein weiterer Programmstart wartet, bis diese Arbeit beendet ist:</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Bildtyp Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Bildtyp Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Bildtyp Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Bildtyp Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Bildtyp alte Gewölbe</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Bildtyp Innenaufnahmen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Bildtyp Botanik</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Bildtyp Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Bildtyp Makroaufnahme</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-Spline erster Ordnung</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB-Größe 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB-Größe 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB-Größe 6</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>keine Interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>lineare Interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>kubische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>quadratische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>kubische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>RAW-Entwicklung quorvel</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Kameradisplay-Anpassung</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatisch optimieren</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualität ultra PLUS</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokales MTB verwenden</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Achtung: Lange Berechnungszeit</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Der Ausrichtungsmodus ultra PLUS führt zu sehr langen Berechnungszeiten.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorvel Topic</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;&lt;p&gt;Diese Einstellungen gelten für jede Kamera-RAW-Datei und jede Belichtungsreihe, die geladen wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorvel VERSION_NORMAL</source>
        <translation>&lt;p&gt;Wählen Sie Farbraum, Weißabgleich und die RAW-Optionen und bestätigen Sie mit dem grünen Knopf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Die automatische Drehung richtet jedes Bild nach seiner EXIF-Ausrichtung auf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Die Art des Motivs; sie wird für die Statistik gezählt</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Größe der geladenen Bilder</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Bildgröße in Prozent der Pixelzahl</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter der Größenänderung</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Farbraumumwandlung jedes RAW-Bildes ein- oder ausschalten</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Farbraum, aus dem nach sRGB umgewandelt wird</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Weißabgleich jedes RAW-Bildes ein- oder ausschalten</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Optionen der RAW-Umwandlung</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht Schatten und Lichter jedes RAW-Bildes automatisch aus</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Belichtung an das Vorschaubild der Kamera an</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert Schwarz- und Weißpunkt zusammen mit der Kameradisplay-Anpassung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht jedes Bild nach seiner EXIF-Ausrichtung</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauschen jedes RAW-Bildes ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelles Entrauschen nach der Helligkeit</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Entrauschen über ähnliche Bildbereiche</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Stärkeres Entrauschen über ähnliche Bildbereiche</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke des Entrauschens</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Bilder werden stärker entrauscht</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt Hotpixel</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimierung der Belichtung ein- oder ausschalten</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimiert die Belichtungsabstände der Reihe</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Verbessert die Farben dunkler Bereiche</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details aus den Lichtern</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Verwendet die ursprünglichen Sensordaten</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Ausrichtung der Belichtungsreihe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normale Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung mit sehr langer Rechenzeit</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Blockgröße der Ausrichtung</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Beschneidet die ausgerichteten Bilder automatisch</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, mit der Ausrichtungsartefakte verringert werden</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Gleicht Verschiebungen zwischen den Aufnahmen aus</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Gleicht Drehungen der Kamera aus</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Gleicht Zoomunterschiede aus</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Gleicht Bewegung, Scherung und Drehung aus</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Gleicht feinste Verschiebungen aus</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Suchradius der Ausrichtung in Pixeln</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die Ausrichtung mit einem genetischen Algorithmus</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Geisterbildkorrektur der Reihe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Geisterbilder örtlich erkennen</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Motive für die örtliche Erkennung</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Überblendung</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkorrektur für Panoramen</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Dieses Fenster vor jedem Laden zeigen; ohne Bestätigung wird nicht geladen</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Einstellungen übernehmen und fortfahren</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Aufnahme</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Unterstützte RAW-Kameras</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>Alle Hersteller</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Formate</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Zusammenschieben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet diese Übersicht im Webbrowser, zum Beispiel zum Drucken.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Tastenkürzel-Fenster schließen</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Statistikfenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface-Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Grundfarbe wählen: klicken oder ziehen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Hellere Farbvariante</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Bedienelemente mit runden Ecken</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Stil übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Änderungen verwerfen</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil wählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil wählen</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Lädt diesen Undo-Punkt der Zeitleiste.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Löscht diesen Undo-Punkt der Zeitleiste.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht entfernt werden.</source>
        <translation>Der Ordner %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>Der Ordner %1 konnte nicht in %2 umbenannt werden.</translation>
    </message>
    <message>
        <source>Die Undo-Ordner konnten nicht wiederhergestellt werden.</source>
        <translation>Die Undo-Ordner konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Der Undo-Punkt wurde nicht gelöscht.</source>
        <translation>Der Undo-Punkt wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Start zeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRZoomPanel</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>SR PatchCache</source>
        <translation>Patch-Cache</translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation>Super-Sampling Auflösung</translation>
    </message>
    <message>
        <source>SRss Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>SRss 4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>SRss 16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>SRss 64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>SRss 256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>SRss 1024x</source>
        <translation>1024x</translation>
    </message>
    <message>
        <source>SR Photographic settings</source>
        <translation>Fotografische Einstellungen</translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation>Schärfe-Übersteuerung</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SRga Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>SRga2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>SRga 4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>SRga 8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>SRga 16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>SRga 32x</source>
        <translation>32x</translation>
    </message>
    <message>
        <source>SRga 64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>SRga 128x</source>
        <translation>128x</translation>
    </message>
    <message>
        <source>SRga 256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>Gamma-Aliasing Stufe</source>
        <translation>Gamma-Aliasing Stufe</translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation>Erweiterte Qualitätseinstellungen</translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation>Farbnormalisierung</translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung Video</source>
        <translation>Video-Zoomvorgabe</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source> 2-fache Kantenlänge</source>
        <translation> 2-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 3-fache Kantenlänge</source>
        <translation> 3-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 4-fache Kantenlänge</source>
        <translation> 4-fache Kantenlänge</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Super Resolution Vorschau berechnen</source>
        <translation>Super-Resolution-Vorschau berechnen</translation>
    </message>
    <message>
        <source>SR Breite:</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>SR Höhe:</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 day</source>
        <translation>Patch-Cache: 1 Tag</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 hour</source>
        <translation>Patch-Cache: 1 Stunde</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 minute</source>
        <translation>Patch-Cache: 1 Minute</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 second</source>
        <translation>Patch-Cache: 1 Sekunde</translation>
    </message>
    <message>
        <source>SR PatchCache: 10 minutes</source>
        <translation>Patch-Cache: 10 Minuten</translation>
    </message>
    <message>
        <source>SR PatchCache: 10 seconds</source>
        <translation>Patch-Cache: 10 Sekunden</translation>
    </message>
    <message>
        <source>SR PatchCache: 15 minutes</source>
        <translation>Patch-Cache: 15 Minuten</translation>
    </message>
    <message>
        <source>SR PatchCache: 2 seconds</source>
        <translation>Patch-Cache: 2 Sekunden</translation>
    </message>
    <message>
        <source>SR PatchCache: 3 seconds</source>
        <translation>Patch-Cache: 3 Sekunden</translation>
    </message>
    <message>
        <source>SR PatchCache: 30 minutes</source>
        <translation>Patch-Cache: 30 Minuten</translation>
    </message>
    <message>
        <source>SR PatchCache: 30 seconds</source>
        <translation>Patch-Cache: 30 Sekunden</translation>
    </message>
    <message>
        <source>SR PatchCache: 5 minutes</source>
        <translation>Patch-Cache: 5 Minuten</translation>
    </message>
    <message>
        <source>SR PatchCache: 5 seconds</source>
        <translation>Patch-Cache: 5 Sekunden</translation>
    </message>
    <message>
        <source>SR PatchCache: Actual Videoframe</source>
        <translation>Patch-Cache: aktuelles Videobild</translation>
    </message>
    <message>
        <source>SR PatchCache: inaktiv</source>
        <translation>Patch-Cache: inaktiv</translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0b</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>SR Qualitylevel 2</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>SR Qualitylevel 3</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>SR advancedpreset Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SR advancedpreset high defintion</source>
        <translation>Hohe Auflösung</translation>
    </message>
    <message>
        <source>SR advancedpreset natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>SR advancedpreset scharfe Kanten</source>
        <translation>Scharfe Kanten</translation>
    </message>
    <message>
        <source>SR fotopreset Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SR fotopreset Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>SR fotopreset Kristallklar</source>
        <translation>Kristallklar</translation>
    </message>
    <message>
        <source>SR fotopreset Naturlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>SR fotopreset Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>SR fotopreset Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte - hohe Schärfe</source>
        <translation>Geringe JPEG-Artefakte, hohe Schärfe</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte</source>
        <translation>Geringe JPEG-Artefakte</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe</source>
        <translation>Mittlere JPEG-Artefakte, hohe Schärfe</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte</source>
        <translation>Mittlere JPEG-Artefakte</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte - hohe Schärfe</source>
        <translation>Starke JPEG-Artefakte, hohe Schärfe</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte</source>
        <translation>Starke JPEG-Artefakte</translation>
    </message>
    <message>
        <source>Tooltip SR Advanced ComboBox</source>
        <translation>Voreinstellung der erweiterten Qualitätseinstellungen.</translation>
    </message>
    <message>
        <source>Tooltip SR Artifacts Slider</source>
        <translation>Entfernt Kompressionsartefakte, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Brightness Slider</source>
        <translation>Helligkeit des Ergebnisses, -100 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Color Slider</source>
        <translation>Farbsättigung des Ergebnisses, 0 bis 200 %.</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm scharf Button</source>
        <translation>Farbnormalisierung mit scharfen Farbübergängen.</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm weich Button</source>
        <translation>Farbnormalisierung mit weichen Farbübergängen.</translation>
    </message>
    <message>
        <source>Tooltip SR Contour Slider</source>
        <translation>Betonung der Konturen, natürlich bis scharf.</translation>
    </message>
    <message>
        <source>Tooltip SR Contrast Slider</source>
        <translation>Verstärkt feine Details, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <translation>Setzt die Qualität auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip SR Denoise Slider</source>
        <translation>Glättung der Vergrößerung, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation>Zielhöhe in Pixeln.</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation>Zielbreite in Pixeln.</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation>Gamma-Aliasing-Stufe der Berechnung.</translation>
    </message>
    <message>
        <source>Tooltip SR Grain Slider</source>
        <translation>Fügt ein feines fraktales Korn hinzu, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation>Korn im HSL-Farbraum.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation>Korn im HSV-Farbraum.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation>Korn im RGB-Farbraum.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <translation>Setzt den Patch-Cache auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <translation>Verfahren für Dokumente: Schrift und klare Kanten.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <translation>Verfahren für Fotos: natürliche Strukturen.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchSoftness Slider</source>
        <translation>Weichheit der Patches, körnig bis weich.</translation>
    </message>
    <message>
        <source>Tooltip SR Precision Slider</source>
        <translation>Präzision der Berechnung, 50 bis 150 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <translation>Qualitätsstufe der Vergrößerung: höher ist besser und langsamer.</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation>Berechnet die Vergrößerung und öffnet die Vergleichsansicht.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Inaktiv</source>
        <translation>Lokales Schärfen aus.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size1</source>
        <translation>Lokales Schärfen mit kleinem Radius.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size2</source>
        <translation>Lokales Schärfen mit mittlerem Radius.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size3</source>
        <translation>Lokales Schärfen mit großem Radius.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation>Schärfe-Übersteuerung fein.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation>Schärfe-Übersteuerung hoch.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation>Schärfe-Übersteuerung aus.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Slider</source>
        <translation>Schärfe des Ergebnisses, 0 bis 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation>Super-Sampling: mehr Abtastungen je Pixel, genauer und langsamer.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <translation>Fotografische Voreinstellung für Artefakte, Schärfe und Farbe.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <translation>Zoom-Voreinstellung für Videos.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation>Vergrößerungsfaktor in Prozent, 1 bis 3000 %.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <translation>Setzt den Zoom auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeHD Button</source>
        <translation>Zielgröße HD: 1920 x 1080 Pixel.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD Button</source>
        <translation>Zielgröße UHD: 3840 x 2160 Pixel.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD2 Button</source>
        <translation>Zielgröße 8K: 7680 x 4320 Pixel.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD3 Button</source>
        <translation>Zielgröße 16K: 15360 x 8640 Pixel.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Video Combobox</source>
        <translation>Wie lange der Patch-Cache eines Videos gültig bleibt.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <translation>Kleiner Patch-Cache: braucht weniger Speicher.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <translation>Großer Patch-Cache: findet mehr Treffer, braucht mehr Speicher.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.00 Button</source>
        <translation>Genauigkeit des Patch-Cache: 1,00 (genauestes).</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.25 Button</source>
        <translation>Genauigkeit des Patch-Cache: 1,25.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.50 Button</source>
        <translation>Genauigkeit des Patch-Cache: 1,50.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 2.00 Button</source>
        <translation>Genauigkeit des Patch-Cache: 2,00.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 3.00 Button</source>
        <translation>Genauigkeit des Patch-Cache: 3,00 (schnellstes).</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Fraktales Korn</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>natürlich</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passende Auflösung</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Komprimiert den Tonwertumfang über die Luminanz und erhält dabei die Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Komprimiert den Tonwertumfang für jeden Farbkanal einzeln.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Tonemapping in mehreren Durchgängen mit betontem Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Tonemapping in mehreren Durchgängen mit weicher Brillanz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Hebt alle vorher gesetzten Masken wieder auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Beschränkt die folgenden Effekte auf detailreiche Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Beschränkt die folgenden Effekte nach der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Beschränkt die folgenden Effekte auf gesättigte Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Beschränkt die folgenden Effekte auf einen gewählten Farbton.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Beschränkt die folgenden Effekte auf die Lichter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Beschränkt die folgenden Effekte auf die Schatten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Beschränkt die folgenden Effekte auf rote Bildanteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Beschränkt die folgenden Effekte auf grüne Bildanteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Beschränkt die folgenden Effekte auf blaue Bildanteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Beschränkt die folgenden Effekte auf einen Helligkeitsbereich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Beschränkt die folgenden Effekte über eine Kurve der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Beschränkt die folgenden Effekte auf die Mitteltöne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Beschränkt die folgenden Effekte auf ruhige Flächen ohne Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Beschränkt die folgenden Effekte auf Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt farbige Rauschwolken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Entfernt Streifen und Stufen in Verläufen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Entfernt Helligkeitsrauschen und erhält Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Schärft die Farbkanäle fein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärft die Helligkeit fein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Verringert Unschärfe durch Verwacklung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Verringert Unschärfe durch Verwacklung in jedem Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Gleicht tonnen- und kissenförmige Verzeichnung aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht und verwirbelt das Bild um einen Mittelpunkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Löst das Bild in verstreute Pixel auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild mit Gewichten je Farbton in Graustufen um.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Hellt dunkle Bereiche dynamisch auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Setzt Schwarzpunkt und Weißpunkt von Hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Ändert die Belichtung in Blendenstufen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Gleicht Schatten und Lichter aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Verringert Dunst und Nebel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Holt Zeichnung in hellen Lichtern zurück.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Verstärkt den Kontrast der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Setzt Schwarz- und Weißpunkt nach dem Histogramm.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Stellt Helligkeit, Kontrast und Gamma ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Passt Lichter und Schatten getrennt an.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Gibt dem Bild einen weichen Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Betont Details weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Verstärkt den Kontrast in der Umgebung jedes Pixels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Ändert die Helligkeit über eine Gradationskurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt farbige Säume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Gleicht die Farbkanäle automatisch aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Stellt Schwarzpunkt, Gamma und Weißpunkt je Farbkanal ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Verstärkt schwache Farben und schont Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Verstärkt oder verringert die Leuchtkraft aller Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kälter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Ändert jeden Farbkanal über eine eigene Kurve.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tonemapping Color Constancy</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tonemapping Retinex</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iter Tonemapping Kontrast</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iter Tonemapping Brillanz</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Maske - Verlauf</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Maske - Vignette</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Maske - Hauttöne schützen</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Maske - Himmelsfarben</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Maske - organisches Grün</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Schärfen Chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Verwacklungen reduzieren (Farbe)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Aufloesen</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>_Mikrostruktur addieren</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales_Korn</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges_Korn</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fraktales_Korn (HSV)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fraktales_Korn (HSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analoges_Korn (HSV)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analoges_Korn (HSL)</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (autom.)</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Farbdynamik (Smart)</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Größe der Umgebung, über die gemittelt wird.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Stärke der Tonwertkompression.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Wie stark helle Bereiche zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Betonung großer Strukturen.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Betonung feiner Strukturen.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Kurve, die festlegt, bei welcher Helligkeit das Tonemapping wirkt.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mischmodus und Deckkraft, mit denen der Effekt auf das Bild gelegt wird.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Begrenzt den Effekt auf gezeichnete Bereiche.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Anzahl der verwendeten Maßstäbe.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip Maske Stärke</source>
        <translation>Stärke der Maske.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Glättet die Ränder der Maske.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Koppelt die Maske an die Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Zeigt die Maske über dem Bild an.</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Maske Kurve</source>
        <translation>Wie weich oder hart die Maske ausläuft.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>tooltip Maske Toleranz</source>
        <translation>Wie weit eine Farbe abweichen darf und noch erfasst wird.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Farbe, die von der Maske erfasst wird.</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>untere Grenze</translation>
    </message>
    <message>
        <source>tooltip Maske untere Grenze</source>
        <translation>Niedrigste Helligkeit, die erfasst wird.</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>obere Grenze</translation>
    </message>
    <message>
        <source>tooltip Maske obere Grenze</source>
        <translation>Höchste Helligkeit, die erfasst wird.</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>tooltip Maske Gradation</source>
        <translation>Kurve, die aus der Helligkeit die Maske bildet.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip Maske Breite</source>
        <translation>Breite des Übergangs entlang der Linie.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Linie, entlang der die Maske verläuft.</translation>
    </message>
    <message>
        <source>tooltip Maske Radius</source>
        <translation>Radius der Vignette.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Mittelpunkt des Effekts.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation>Höhe des Horizonts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Farbwolken Radius</source>
        <translation>Größe der Farbwolken, die entfernt werden.</translation>
    </message>
    <message>
        <source>tooltip Farbwolken Stärke</source>
        <translation>Wie stark Farbwolken geglättet werden.</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Kurve, die festlegt, bei welcher Helligkeit der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip Banding Radius</source>
        <translation>Größe der Umgebung, über die gemittelt wird.</translation>
    </message>
    <message>
        <source>tooltip Banding Intensität</source>
        <translation>Wie stark Stufen in glatten Flächen geglättet werden.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip HD Schärfe</source>
        <translation>Wie weich das Rauschen entfernt wird.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>tooltip HD Qualität</source>
        <translation>Höhere Qualität vergleicht größere Umgebungen und rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip HD Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Verwacklung</translation>
    </message>
    <message>
        <source>tooltip Verwacklung</source>
        <translation>Größte Länge der Verwacklung, die ausgeglichen wird.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Typ</source>
        <translation>Signal, aus dem die Bewegung geschätzt wird.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Stärke</source>
        <translation>Stärke der Schärfung.</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Feinheit</source>
        <translation>Abstand der Stufen bei der Schätzung.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Qualität</source>
        <translation>Genauigkeit der geschätzten Bewegung.</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Artefakte</source>
        <translation>Unterdrückt Artefakte der Schärfung.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Rauschreduktion</source>
        <translation>Unterdrückt verstärktes Rauschen.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip Linse Stärke</source>
        <translation>Gleicht tonnen- oder kissenförmige Verzeichnung aus.</translation>
    </message>
    <message>
        <source>tooltip Linse Position</source>
        <translation>Optische Mitte der Linse im Bild.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Drehung Winkel</source>
        <translation>Drehwinkel des Bildes um das Zentrum.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip Drehung Twist</source>
        <translation>Verdreht das Bild zunehmend mit dem Abstand vom Zentrum.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>tooltip Drehung Zoom</source>
        <translation>Vergrößert das Bild, damit keine leeren Ecken entstehen.</translation>
    </message>
    <message>
        <source>tooltip Drehung Zentrum</source>
        <translation>Punkt, um den das Bild gedreht wird.</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Radius</source>
        <translation>Wie weit die Pixel verstreut werden.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Zufall</source>
        <translation>Ändert das zufällige Streumuster.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Glättung</source>
        <translation>Anteil des ursprünglichen Pixels am Ergebnis.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Graustufen Rotanteil</source>
        <translation>Helligkeit roter Töne im Graubild.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip Graustufen Gelbanteil</source>
        <translation>Helligkeit gelber Töne im Graubild.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip Graustufen Grünanteil</source>
        <translation>Helligkeit grüner Töne im Graubild.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>tooltip Graustufen Cyananteil</source>
        <translation>Helligkeit cyanfarbener Töne im Graubild.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip Graustufen Blauanteil</source>
        <translation>Helligkeit blauer Töne im Graubild.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip Graustufen Violettanteil</source>
        <translation>Helligkeit violetter Töne im Graubild.</translation>
    </message>
    <message>
        <source>tooltip Dynamik Intensität</source>
        <translation>Hellt dunkle Bereiche auf oder dunkelt helle ab.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip Dynamik Kompression</source>
        <translation>Verdichtet den Helligkeitsumfang.</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Typ</source>
        <translation>Wählt die Strukturtextur.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Grau</source>
        <translation>Stärke der Struktur in grauen Tönen.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Rot</source>
        <translation>Stärke der Struktur in roten Tönen.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Gelb</source>
        <translation>Stärke der Struktur in gelben Tönen.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Grün</source>
        <translation>Stärke der Struktur in grünen Tönen.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Cyan</source>
        <translation>Stärke der Struktur in cyanfarbenen Tönen.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Blau</source>
        <translation>Stärke der Struktur in blauen Tönen.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Lila</source>
        <translation>Stärke der Struktur in violetten Tönen.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip Korn Körnung</source>
        <translation>Stärke des Korns.</translation>
    </message>
    <message>
        <source>tooltip Korn Glättung</source>
        <translation>Glättet das Korn zu größeren Flecken.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip Korn ISO</source>
        <translation>Stärke des Korns wie bei einem empfindlicheren Film.</translation>
    </message>
    <message>
        <source>tooltip Korn Zufall</source>
        <translation>Ändert das zufällige Kornmuster.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>tooltip Korn Iterationen</source>
        <translation>Anzahl der überlagerten Kornstufen.</translation>
    </message>
    <message>
        <source>idx18</source>
        <translation>idx18</translation>
    </message>
    <message>
        <source>tooltip Korn Typ</source>
        <translation>Wählt die Textur des Korns.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>tooltip Korn Größe</source>
        <translation>Größe der Kornstempel.</translation>
    </message>
    <message>
        <source>tooltip Korn Farbton</source>
        <translation>Farbe, mit der das Korn getönt wird.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Helligkeit, die zu Schwarz wird.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Helligkeit, die zu Weiß wird.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Belichtungskorrektur in Lichtwerten.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 ev</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 ev</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Feinabstimmung der Belichtung.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Normalisieren Schatten</source>
        <translation>Gleicht die dunklen Bereiche aus.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Normalisieren Lichter</source>
        <translation>Gleicht die hellen Bereiche aus.</translation>
    </message>
    <message>
        <source>tooltip Nebel Stärke</source>
        <translation>Wie stark der Dunst entfernt wird.</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Stärke</source>
        <translation>Wie stark ausgefressene Lichter zurückgeholt werden.</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Glättung</source>
        <translation>Glättung der Helligkeitskarte.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Kontrast</source>
        <translation>Kontrast der Helligkeitskarte.</translation>
    </message>
    <message>
        <source>tooltip Kontrast Stärke</source>
        <translation>Stärke der Kontrastverstärkung.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip Kontrast Details</source>
        <translation>Größe der Details, deren Kontrast verstärkt wird.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Kontrast Helligkeit</source>
        <translation>Verschiebt die Helligkeit des Ergebnisses.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Wie weit Schwarz- und Weißpunkt gespreizt werden.</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Macht das Bild heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Erhöht oder verringert den Kontrast.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Helligkeit, ab der die Lichter abgeschnitten werden.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Helligkeit, unter der die Schatten abgeschnitten werden.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Hellt die Lichter auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Weich Glättung</source>
        <translation>Größe der Umgebung, über die geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip Weich Stärke</source>
        <translation>Stärke des weichen Kontrasts.</translation>
    </message>
    <message>
        <source>tooltip Weich Details</source>
        <translation>Stärke der weichen Details.</translation>
    </message>
    <message>
        <source>tooltip Lokaler Kontrast Radius</source>
        <translation>Größe der Umgebung für den lokalen Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Lokaler Kontrast Stärke</source>
        <translation>Erhöht oder senkt den lokalen Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Kurve, die jede Helligkeit auf eine neue abbildet.</translation>
    </message>
    <message>
        <source>tooltip Aberration Radius</source>
        <translation>Größe der Umgebung, in der Farbsäume gesucht werden.</translation>
    </message>
    <message>
        <source>tooltip Aberration Schärfe</source>
        <translation>Wie stark Farbsäume zur Luminanz hin entfärbt werden.</translation>
    </message>
    <message>
        <source>tooltip RGB Helligkeit</source>
        <translation>Zielhelligkeit der automatischen Anpassung.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>tooltip RGB Iterationen</source>
        <translation>Genauigkeit der automatischen Anpassung.</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>tooltip RGB Schwarzpunkt</source>
        <translation>Kanalwert, der zu Schwarz wird.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip RGB Gamma</source>
        <translation>Hellt die Mitteltöne des Kanals auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip RGB Weißpunkt</source>
        <translation>Kanalwert, der zu Weiß wird.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Verstärkt schwache Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>tooltip Farbleuchtkraft Stärke</source>
        <translation>Wie stark die Farben leuchten.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Farbtemperatur, auf die das Bild abgestimmt wird.</translation>
    </message>
    <message>
        <source>tooltip Kanal Rot</source>
        <translation>Gradationskurve des Rotkanals.</translation>
    </message>
    <message>
        <source>tooltip Kanal Grün</source>
        <translation>Gradationskurve des Grünkanals.</translation>
    </message>
    <message>
        <source>tooltip Kanal Blau</source>
        <translation>Gradationskurve des Blaukanals.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 Uhr</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 Uhr</translation>
    </message>
    <message>
        <source>tooltip Uhrzeit</source>
        <translation>Tageszeit, deren Licht nachgebildet wird.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Glättung</source>
        <translation>Glättet Bild und Richtungsfeld vor dem Leuchten.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>tooltip Kirlian Länge</source>
        <translation>Länge der Strahlen.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip Kirlian Leuchten</source>
        <translation>Helligkeit der Strahlen.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip Kirlian Original</source>
        <translation>Anteil des geglätteten Bildes am Ergebnis.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>tooltip Kirlian Basis</source>
        <translation>Richtung, in der die Strahlen am Helligkeitsgefälle entlanglaufen.</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Kohäsion</translation>
    </message>
    <message>
        <source>tooltip Kirlian Kohäsion</source>
        <translation>Wie stark sich die Strahlen mit dem Gefälle biegen.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Kirlian Unruhe</source>
        <translation>Zufälliges Wandern der Strahlen.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Farbton</source>
        <translation>Farbe, zu der die Strahlen hin verblassen.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Ecken</source>
        <translation>Anzahl der gespiegelten Segmente.</translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Verdreht das Muster zunehmend mit dem Abstand vom Zentrum.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Vergrößert das Bild.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Kontrast</source>
        <translation>Verstärkt den Kontrast des Musters.</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Intensität</source>
        <translation>Deckkraft der Spiegelung.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Winkel</source>
        <translation>Stauchung der Spiegelung.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Brechung</source>
        <translation>Stärke der Wellen auf der Spiegelung.</translation>
    </message>
    <message>
        <source>Spiegelachse</source>
        <translation>Spiegelachse</translation>
    </message>
    <message>
        <source>tooltip Spiegelachse</source>
        <translation>Lage der Spiegelachse im Bild.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip Sterne Dichte</source>
        <translation>Anzahl der Sterne.</translation>
    </message>
    <message>
        <source>tooltip Sterne Größe</source>
        <translation>Größe der Sterne.</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Himmelschärfe</translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation>Wie genau ein Pixel der Himmelfarbe entsprechen muss.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Farbe des Himmels, in dem die Sterne erscheinen.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal Frequenz</translation>
    </message>
    <message>
        <source>tooltip Welle Frequenz</source>
        <translation>Anzahl der Wellen über das Bild.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertikal Frequenz</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal Amplitude</translation>
    </message>
    <message>
        <source>tooltip Welle Amplitude</source>
        <translation>Höhe der Wellen.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertikal Amplitude</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wellenreflektion</translation>
    </message>
    <message>
        <source>tooltip Wellenreflektion</source>
        <translation>Kurve, die die Helligkeit der Wellen formt.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klar</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Linsen korrigieren</source>
        <translation>Linsen korrigieren</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Horizont begradigen</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Struktur betonen</translation>
    </message>
    <message>
        <source>Innenraum ausgleichen</source>
        <translation>Innenraum ausgleichen</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Kühle Moderne</translation>
    </message>
    <message>
        <source>HDR-Fassade</source>
        <translation>HDR-Fassade</translation>
    </message>
    <message>
        <source>Farbsäume entfernen</source>
        <translation>Farbsäume entfernen</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>Aufgelöst</source>
        <translation>Aufgelöst</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross-Entwicklung</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Dunst entfernen</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Goldene Stunde</translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation>Blaue Stunde</translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation>Dramatischer Himmel</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Sattes Grün</translation>
    </message>
    <message>
        <source>Weites Panorama</source>
        <translation>Weites Panorama</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Schwarzweiß Rotfilter</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Selen kalt</source>
        <translation>Selen kalt</translation>
    </message>
    <message>
        <source>Cyanotypie</source>
        <translation>Cyanotypie</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High Key</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low Key</translation>
    </message>
    <message>
        <source>Schwarzweiß Drama</source>
        <translation>Schwarzweiß Drama</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Natürlich hell</source>
        <translation>Natürlich hell</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Warmes Licht</translation>
    </message>
    <message>
        <source>Kühle Frische</source>
        <translation>Kühle Frische</translation>
    </message>
    <message>
        <source>Klare Details</source>
        <translation>Klare Details</translation>
    </message>
    <message>
        <source>Video entrauschen</source>
        <translation>Video entrauschen</translation>
    </message>
    <message>
        <source>Video schärfen</source>
        <translation>Video schärfen</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>Porträt weich</source>
        <translation>Porträt weich</translation>
    </message>
    <message>
        <source>Farbrausch</source>
        <translation>Farbrausch</translation>
    </message>
    <message>
        <source>HDR-Grunge</source>
        <translation>HDR-Grunge</translation>
    </message>
    <message>
        <source>Retinex-Leuchten</source>
        <translation>Retinex-Leuchten</translation>
    </message>
    <message>
        <source>Falschfarben</source>
        <translation>Falschfarben</translation>
    </message>
    <message>
        <source>Solarisiert</source>
        <translation>Solarisiert</translation>
    </message>
    <message>
        <source>Pop-Farben</source>
        <translation>Pop-Farben</translation>
    </message>
    <message>
        <source>Orange und Petrol</source>
        <translation>Orange und Petrol</translation>
    </message>
    <message>
        <source>Scherenschnitt</source>
        <translation>Scherenschnitt</translation>
    </message>
    <message>
        <source>Nebelmorgen</source>
        <translation>Nebelmorgen</translation>
    </message>
    <message>
        <source>Herbstfarben</source>
        <translation>Herbstfarben</translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter</source>
        <translation>Schwarzweiß Grünfilter</translation>
    </message>
    <message>
        <source>Traumschleier</source>
        <translation>Traumschleier</translation>
    </message>
    <message>
        <source>Tag zu Nacht</source>
        <translation>Tag zu Nacht</translation>
    </message>
    <message>
        <source>Farbnegativ</source>
        <translation>Farbnegativ</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Fischauge</translation>
    </message>
    <message>
        <source>Dezent</source>
        <translation>Dezent</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>klar Kontrast</source>
        <translation>klar Kontrast</translation>
    </message>
    <message>
        <source>Verzeichnung Objektiv gerade</source>
        <translation>Verzeichnung Objektiv gerade</translation>
    </message>
    <message>
        <source>Drehung Horizont gerade</source>
        <translation>Drehung Horizont gerade</translation>
    </message>
    <message>
        <source>Struktur Details Fassade</source>
        <translation>Struktur Details Fassade</translation>
    </message>
    <message>
        <source>Innenraum Schatten Fenster</source>
        <translation>Innenraum Schatten Fenster</translation>
    </message>
    <message>
        <source>modern kühl Beton</source>
        <translation>modern kühl Beton</translation>
    </message>
    <message>
        <source>HDR Fassade Kontrast</source>
        <translation>HDR Fassade Kontrast</translation>
    </message>
    <message>
        <source>Farbsäume Objektiv scharf</source>
        <translation>Farbsäume Objektiv scharf</translation>
    </message>
    <message>
        <source>Pastell weich hell</source>
        <translation>Pastell weich hell</translation>
    </message>
    <message>
        <source>aufgelöst gestreut Flecken</source>
        <translation>aufgelöst gestreut Flecken</translation>
    </message>
    <message>
        <source>Vintage alt verblasst Film</source>
        <translation>Vintage alt verblasst Film</translation>
    </message>
    <message>
        <source>Cross Entwicklung Film Farben</source>
        <translation>Cross Entwicklung Film Farben</translation>
    </message>
    <message>
        <source>Strudel Drehung verzerrt</source>
        <translation>Strudel Drehung verzerrt</translation>
    </message>
    <message>
        <source>Landschaft satt</source>
        <translation>Landschaft satt</translation>
    </message>
    <message>
        <source>Dunst Nebel klar</source>
        <translation>Dunst Nebel klar</translation>
    </message>
    <message>
        <source>Abend golden warm</source>
        <translation>Abend golden warm</translation>
    </message>
    <message>
        <source>Dämmerung blau kühl</source>
        <translation>Dämmerung blau kühl</translation>
    </message>
    <message>
        <source>Himmel Wolken Drama</source>
        <translation>Himmel Wolken Drama</translation>
    </message>
    <message>
        <source>Grün Natur Frühling</source>
        <translation>Grün Natur Frühling</translation>
    </message>
    <message>
        <source>Panorama Tiefe weich</source>
        <translation>Panorama Tiefe weich</translation>
    </message>
    <message>
        <source>Schwarzweiß neutral</source>
        <translation>Schwarzweiß neutral</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter Himmel dunkel</source>
        <translation>Schwarzweiß Rotfilter Himmel dunkel</translation>
    </message>
    <message>
        <source>Sepia braun getönt alt</source>
        <translation>Sepia braun getönt alt</translation>
    </message>
    <message>
        <source>Selen kühl getönt</source>
        <translation>Selen kühl getönt</translation>
    </message>
    <message>
        <source>Cyanotypie blau Edeldruck</source>
        <translation>Cyanotypie blau Edeldruck</translation>
    </message>
    <message>
        <source>hell High Key Schwarzweiß</source>
        <translation>hell High Key Schwarzweiß</translation>
    </message>
    <message>
        <source>dunkel Low Key Schwarzweiß</source>
        <translation>dunkel Low Key Schwarzweiß</translation>
    </message>
    <message>
        <source>Schwarzweiß HDR Drama</source>
        <translation>Schwarzweiß HDR Drama</translation>
    </message>
    <message>
        <source>natürlich ausgewogen</source>
        <translation>natürlich ausgewogen</translation>
    </message>
    <message>
        <source>hell Schatten aufhellen</source>
        <translation>hell Schatten aufhellen</translation>
    </message>
    <message>
        <source>warm Sonne Farbtemperatur</source>
        <translation>warm Sonne Farbtemperatur</translation>
    </message>
    <message>
        <source>kühl frisch Farbtemperatur</source>
        <translation>kühl frisch Farbtemperatur</translation>
    </message>
    <message>
        <source>Details Schärfe Mikrokontrast</source>
        <translation>Details Schärfe Mikrokontrast</translation>
    </message>
    <message>
        <source>Video Rauschen Entrauschen</source>
        <translation>Video Rauschen Entrauschen</translation>
    </message>
    <message>
        <source>Video Schärfe Details</source>
        <translation>Video Schärfe Details</translation>
    </message>
    <message>
        <source>Lichter Überbelichtung retten</source>
        <translation>Lichter Überbelichtung retten</translation>
    </message>
    <message>
        <source>Porträt Haut weich</source>
        <translation>Porträt Haut weich</translation>
    </message>
    <message>
        <source>Farben intensiv bunt</source>
        <translation>Farben intensiv bunt</translation>
    </message>
    <message>
        <source>HDR Grunge Details</source>
        <translation>HDR Grunge Details</translation>
    </message>
    <message>
        <source>Retinex Leuchten Farben</source>
        <translation>Retinex Leuchten Farben</translation>
    </message>
    <message>
        <source>Falschfarben Kanäle vertauscht</source>
        <translation>Falschfarben Kanäle vertauscht</translation>
    </message>
    <message>
        <source>Solarisation Kurve invertiert</source>
        <translation>Solarisation Kurve invertiert</translation>
    </message>
    <message>
        <source>Pop Plakat grell</source>
        <translation>Pop Plakat grell</translation>
    </message>
    <message>
        <source>Orange Petrol Kino</source>
        <translation>Orange Petrol Kino</translation>
    </message>
    <message>
        <source>Scherenschnitt Silhouette grafisch</source>
        <translation>Scherenschnitt Silhouette grafisch</translation>
    </message>
    <message>
        <source>Nebel Morgen Dunst</source>
        <translation>Nebel Morgen Dunst</translation>
    </message>
    <message>
        <source>Herbst Laub orange</source>
        <translation>Herbst Laub orange</translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter weich</source>
        <translation>Schwarzweiß Grünfilter weich</translation>
    </message>
    <message>
        <source>Traum Schleier weich hell</source>
        <translation>Traum Schleier weich hell</translation>
    </message>
    <message>
        <source>Nacht Mondlicht blau</source>
        <translation>Nacht Mondlicht blau</translation>
    </message>
    <message>
        <source>Negativ invertiert Farben</source>
        <translation>Negativ invertiert Farben</translation>
    </message>
    <message>
        <source>Fischauge gewölbt Linse</source>
        <translation>Fischauge gewölbt Linse</translation>
    </message>
    <message>
        <source>dezent mild</source>
        <translation>dezent mild</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>kein Ordner, sondern eine Verknüpfung oder Datei</source>
        <translation>kein Ordner, sondern eine Verknüpfung oder Datei</translation>
    </message>
    <message>
        <source>kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)</source>
        <translation>kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)</translation>
    </message>
    <message>
        <source>jemand anderes hat den Ordner übernommen, sobald er angelegt war</source>
        <translation>jemand anderes hat den Ordner übernommen, sobald er angelegt war</translation>
    </message>
    <message>
        <source>gehört einem anderen Benutzer</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin Einträge umbenennen und löschen</source>
        <translation>andere Benutzer dürfen darin Einträge umbenennen und löschen</translation>
    </message>
    <message>
        <source>eine laufende Instanz hält die Sperre, ist aber nicht zu erreichen</source>
        <translation>eine laufende Instanz hält die Sperre, ist aber nicht zu erreichen</translation>
    </message>
    <message>
        <source>ein Ordner dieses Benutzers, der anderen offen steht und nicht nur Dateien von Quorvel enthält</source>
        <translation>ein Ordner dieses Benutzers, der anderen offen steht und nicht nur Dateien von Quorvel enthält</translation>
    </message>
    <message>
        <source>eine Verknüpfung zu einem Ordner, in dem andere Benutzer schreiben dürfen</source>
        <translation>eine Verknüpfung zu einem Ordner, in dem andere Benutzer schreiben dürfen</translation>
    </message>
    <message>
        <source>enthält Einträge anderer Benutzer</source>
        <translation>enthält Einträge anderer Benutzer</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL QUORVEL</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>VERSION_NAME QUORVEL</source>
        <translation>Quorvel 1</translation>
    </message>
    <message>
        <source>QUORVEL VERSION_NORMAL</source>
        <translation>1.16</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation>Super-Resolution berechnen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Gestapeltes Bild wird gespeichert...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Schärfeprüfung der Bildsequenz</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanz-Prüfung</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Nicht signifikante Bilder entfernen...</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Quorvel braucht mindestens %1 offene Dateien und darf nur %2 öffnen (ulimit -n): es startet nicht.</source>
        <translation>Quorvel braucht mindestens %1 offene Dateien und darf nur %2 öffnen (ulimit -n): es startet nicht.</translation>
    </message>
    <message>
        <source>Quorvel braucht mindestens %1 MiB Adressraum und darf nur %2 MiB belegen (ulimit -v): es startet nicht.</source>
        <translation>Quorvel braucht mindestens %1 MiB Adressraum und darf nur %2 MiB belegen (ulimit -v): es startet nicht.</translation>
    </message>
    <message>
        <source>Quorvel bekommt nicht genug Arbeitsspeicher und beendet sich.</source>
        <translation>Quorvel bekommt nicht genug Arbeitsspeicher und beendet sich.</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Quorvel öffnet diese Namen nicht, da sie sich nicht genau so weitergeben lassen, wie sie geschrieben sind:</source>
        <translation>Quorvel öffnet diese Namen nicht, da sie sich nicht genau so weitergeben lassen, wie sie geschrieben sind:</translation>
    </message>
    <message>
        <source>Seine Bytes sind kein UTF-8-Text; als Text gelesen, nennt er eine andere Datei.</source>
        <translation>Seine Bytes sind kein UTF-8-Text; als Text gelesen, nennt er eine andere Datei.</translation>
    </message>
    <message>
        <source>Der Ordner, in dem das Programm gestartet wurde, ist nicht mehr erreichbar.</source>
        <translation>Der Ordner, in dem das Programm gestartet wurde, ist nicht mehr erreichbar.</translation>
    </message>
    <message>
        <source>Dieser Name lässt sich nicht genau so weitergeben, wie er geschrieben ist: Seine Bytes sind kein UTF-8-Text, und als Text gelesen nennt er eine andere Datei: %1</source>
        <translation>Dieser Name lässt sich nicht genau so weitergeben, wie er geschrieben ist: Seine Bytes sind kein UTF-8-Text, und als Text gelesen nennt er eine andere Datei: %1</translation>
    </message>
    <message>
        <source>Dieser relative Name lässt sich nicht vervollständigen: Der Ordner, in dem das Programm gestartet wurde, ist fort, über seinen Namen nicht erreichbar oder hat einen Namen, der kein UTF-8-Text ist: %1</source>
        <translation>Dieser relative Name lässt sich nicht vervollständigen: Der Ordner, in dem das Programm gestartet wurde, ist fort, über seinen Namen nicht erreichbar oder hat einen Namen, der kein UTF-8-Text ist: %1</translation>
    </message>
    <message>
        <source>Es wurde nichts geöffnet.</source>
        <translation>Es wurde nichts geöffnet.</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Videos eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Videos per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Nachbearbeitung &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About-Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Vorgang nicht erlaubt</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Kein Ordner</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Ist ein Ordner</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Zu viele Ebenen von Verknüpfungen</source>
        <translation>Zu viele Ebenen von Verknüpfungen</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Auf dem Gerät ist kein Platz mehr frei</source>
        <translation>Auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist überschritten</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>Das Dateisystem ist nur lesbar</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Ein- oder Ausgabefehler</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien im System</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Es ist nicht genug Speicher frei</source>
        <translation>Es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>Das Gerät oder die Ressource ist belegt</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>Die Programmdatei wird gerade benutzt</source>
        <translation>Die Programmdatei wird gerade benutzt</translation>
    </message>
    <message>
        <source>Verknüpfung über Gerätegrenzen hinweg</source>
        <translation>Verknüpfung über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Die Ressource ist zur Zeit nicht verfügbar</source>
        <translation>Die Ressource ist zur Zeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Ungültiger Dateideskriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Die Gegenseite hat die Verbindung geschlossen</source>
        <translation>Die Gegenseite hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Verbindung verweigert</source>
        <translation>Verbindung verweigert</translation>
    </message>
    <message>
        <source>Die Adresse wird bereits verwendet</source>
        <translation>Die Adresse wird bereits verwendet</translation>
    </message>
    <message>
        <source>Die Wartezeit für die Verbindung ist abgelaufen</source>
        <translation>Die Wartezeit für die Verbindung ist abgelaufen</translation>
    </message>
    <message>
        <source>Unterbrochener Systemaufruf</source>
        <translation>Unterbrochener Systemaufruf</translation>
    </message>
    <message>
        <source>Kein solches Gerät und keine solche Adresse</source>
        <translation>Kein solches Gerät und keine solche Adresse</translation>
    </message>
    <message>
        <source>Kein solches Gerät</source>
        <translation>Kein solches Gerät</translation>
    </message>
    <message>
        <source>Veralteter Dateizugriff</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
    <message>
        <source>Der Wert ist zu groß für den Datentyp</source>
        <translation>Der Wert ist zu groß für den Datentyp</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorvel Kaltrin Projektdatei</source>
        <translation>Quorvel Kaltrin Projektdatei</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle Filter aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>alle bis hierher aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle Filter deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum Abbrechen</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
</context>
</TS>
