<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Structure lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Detail extraction</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Colour tones</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Split vertically</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Split horizontally</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Split diagonally, original at the top left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Split diagonally, original at the bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap sides</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Mark brightness ranges</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marking: at the thresholds, between them or outside</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper brightness threshold; double-click a marker to reset it</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Resets the crop to the whole image.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Saves the result image with this crop and subtitle.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crops the source images to the chosen area.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Closes the window without saving.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Closes the window without cropping the source images.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text written along the bottom or top of the saved image.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Dark box behind the text in the preview</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text along the bottom edge</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text along the top edge</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop the result image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop the source images</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in pixels of the source image</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weighting maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Merging exposure series</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Projektdaten unvollständig</source>
        <translation>Project data incomplete</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Every frame of the video is written as a file of its own into a folder beside the video. This can take a lot of disk space and time.</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Show image preparation</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Do you want to open the image preparation?</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>without image preparation</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>with image preparation</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choose image format</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In which image format do you want to create the image sequence?</translation>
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
        <translation>The video could not be converted into an image sequence.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Load the image sequence from the video now?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Do you want to load the image sequence made from the video now?</translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation>Every frame</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Every 2nd frame</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Every 5th frame</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Every 10th frame</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Use last settings</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Do you want to use the last settings of the stacking module again?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Last settings</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>New settings</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Compute sharpness check?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Do you want the sharpness of the frames to be checked?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Check sharpness</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>No check</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Set sharpness limit</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Which sharpness limit do you want to set?</translation>
    </message>
    <message>
        <source>Sigma: %1 von %2 Bildern
90 Prozent: %3 von %4 Bildern
50 Prozent: %5 von %6 Bildern
10 Prozent: %7 von %8 Bildern
Bericht: %9</source>
        <translation>Sigma: %1 of %2 frames
90 percent: %3 of %4 frames
50 percent: %5 of %6 frames
10 percent: %7 of %8 frames
Report: %9</translation>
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
        <translation>Do not remove</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Computing image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Computing rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Computing shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Computing zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Computing detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Computing micro-detail alignment</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>reached no improvement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Master image is being restored</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the exposure series preview</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Computing exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Measuring the exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Deactivate unsharp images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Deactivate badly exposed images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Deactivate all flagged images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight based</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content based</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance test?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image (%1 of %2) from memory?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the %1 unused images (of %2) from memory?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced image sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced image sequence again?</translation>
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
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series contain?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the series cover?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method of automatic edge matching should be used?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: the seams are repaired with circular patches taken from the picture itself. Best for irregular natural structures.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: the centre keeps the picture, towards the borders it blends into the picture shifted by half.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetry: every border is blended with its mirror image, so that opposite borders meet.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

No edge matching: the picture is only scaled to the texture size.</translation>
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
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Which kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Very fine structures: many small patches, for fine grain such as sand or fabric.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Fine structures: medium patches, for gravel, bark or grass.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Coarse structures: few large patches, for stones, clouds or leaves.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be evened out automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Evening out the brightness removes slow changes of light across the picture, such as a vignette, so that the tiles do not show as a pattern.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Do not even out</translation>
    </message>
    <message>
        <source>Der Ladevorgang wurde abgebrochen: kein Bild wurde geladen.</source>
        <translation>Loading stopped: no image was loaded.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Removes every shape of this effect.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Adds a positive shape: the effect applies inside it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Adds a negative shape: the effect is taken away inside it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Turns the selected shape from positive to negative or back.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicates the selected shape into the image centre.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Deletes the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Turns every shape from positive to negative and back.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Shows the image without the mask.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Shows the mask of the selected or hovered shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Shows the mask of every shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Selects the next shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Selects the previous shape.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Closes the window; every change has already been applied.</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form of the selected shape: from diamond through ellipse to rectangle.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Hardness of the selected shape&apos;s edge.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Opacity of the selected shape.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Shape Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Add gradient</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Picture is too large</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>de-DE</source>
        <translation>en-GB</translation>
    </message>
    <message>
        <source>%1 von %2 Bildern der Quelle fehlen im Ergebnis: Ihre Zeitangaben liegen so dicht an denen anderer Bilder, dass sie keinen eigenen Platz bekamen.</source>
        <translation>%1 of %2 frames of the source are missing from the result: their times lie so close to those of other frames that they got no place of their own.</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Processing video file (audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Processing video file (converting)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Processing video file (finalising)</translation>
    </message>
    <message>
        <source>%1 von %2 Untertitelspuren konnten im Zielformat nicht übernommen werden.</source>
        <translation>%1 of %2 subtitle tracks could not be carried over into the target format.</translation>
    </message>
    <message>
        <source>Das Zielformat AVI kann die Sprachangaben der Spuren nicht aufnehmen.</source>
        <translation>The AVI target format cannot hold the language tags of the tracks.</translation>
    </message>
    <message>
        <source>Die Untertitel der Quelle konnten nicht übernommen werden.</source>
        <translation>The subtitles of the source could not be carried over.</translation>
    </message>
    <message>
        <source>Die Metadaten und Untertitel der Quelle konnten nicht übernommen werden.</source>
        <translation>The metadata and subtitles of the source could not be carried over.</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0101</source>
        <translation>An unexpected error has occurred. Code: 0101</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0201</source>
        <translation>An unexpected error has occurred. Code: 0201</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0030</source>
        <translation>An unexpected error has occurred. Code: 0030</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0130</source>
        <translation>An unexpected error has occurred. Code: 0130</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0230</source>
        <translation>An unexpected error has occurred. Code: 0230</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0330</source>
        <translation>An unexpected error has occurred. Code: 0330</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation>An unexpected error has occurred. Code: %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Es ist kein gültiger Videoauftrag geöffnet.</source>
        <translation>No valid video job is open.</translation>
    </message>
    <message>
        <source>Die Quelldatei wurde nicht gefunden:
%1</source>
        <translation>The source file was not found:
%1</translation>
    </message>
    <message>
        <source>Das Ziel ist die Quelldatei selbst. Bitte einen anderen Namen für das Ergebnis wählen:
%1</source>
        <translation>The target is the source file itself. Please choose another name for the result:
%1</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Processing video file</translation>
    </message>
    <message>
        <source>Die Quelle konnte nur zum Teil gelesen werden: %1 von %2 Sekunden (%3 %) wurden verarbeitet.</source>
        <translation>The source could be read only in part: %1 of %2 seconds (%3 %) were processed.</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Processing video file (picture)</translation>
    </message>
    <message>
        <source>Der Ordner für das Ergebnis existiert nicht:
%1</source>
        <translation>The folder for the result does not exist:
%1</translation>
    </message>
    <message>
        <source>Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis wählen:
%1</source>
        <translation>A folder already has the result&apos;s name. Please choose another name for the result:
%1</translation>
    </message>
    <message>
        <source>In den Ordner für das Ergebnis kann nicht geschrieben werden:
%1</source>
        <translation>The folder for the result cannot be written to:
%1</translation>
    </message>
    <message>
        <source>Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:
%1</source>
        <translation>The source is not a regular file but a folder, a device or a pipe:
%1</translation>
    </message>
    <message>
        <source>Das Ziel nennt keinen Ordner. Bitte das Ergebnis in einem Ordner speichern:
%1</source>
        <translation>The destination names no folder. Please save the result in a folder:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein unbekanntes Format:
%1</source>
        <translation>The source file is not a readable video. It is damaged, incomplete or in an unknown format:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei enthält kein Bild, nur Ton oder andere Spuren:
%1</source>
        <translation>The source file holds no picture, only sound or other tracks:
%1</translation>
    </message>
    <message>
        <source>Die Bildrate der Quelldatei ist unbekannt oder unbrauchbar. Bitte im Video-Fenster eine Bildrate für das Ergebnis wählen:
%1</source>
        <translation>The frame rate of the source file is unknown or unusable. Please choose a frame rate for the result in the video window:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Bildrate %1 ist ungültig.</source>
        <translation>The chosen frame rate %1 is not valid.</translation>
    </message>
    <message>
        <source>Das gewählte Videoformat nimmt nur gerade Breiten und Höhen auf; das Ergebnis hätte %1 x %2 Pixel:
%3</source>
        <translation>The chosen video format takes only even widths and heights; the result would have %1 x %2 pixels:
%3</translation>
    </message>
    <message>
        <source>Die Quelldatei wurde während der Bearbeitung verändert oder ersetzt:
%1</source>
        <translation>The source file was changed or replaced while it was being processed:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei konnte nicht gelesen werden. Sie ist beschädigt oder unvollständig:
%1</source>
        <translation>The source file could not be read. It is damaged or incomplete:
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei ist beschädigt oder unvollständig: nur %1 von %2 Sekunden (%3 %) konnten gelesen werden, zu wenig für ein Ergebnis:
%4</source>
        <translation>The source file is damaged or incomplete: only %1 of %2 seconds (%3 %) could be read, too little for a result:
%4</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht geschrieben werden. Ist auf dem Datenträger noch Platz?
%1</source>
        <translation>The result could not be written. Is there still space on the drive?
%1</translation>
    </message>
    <message>
        <source>Der Ton der Quelle konnte nicht übernommen werden; das Ergebnis hat keinen Ton.</source>
        <translation>The sound of the source could not be kept; the result has no sound.</translation>
    </message>
    <message>
        <source>Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video ohne HDR-Angaben; Farben und Helligkeiten weichen von der Quelle ab.</source>
        <translation>The source is an HDR video (BT.2020, PQ or HLG). The result is an 8-bit video without HDR information; its colours and brightness differ from the source.</translation>
    </message>
    <message>
        <source>Das Titelbild der Quelle wurde nicht übernommen.</source>
        <translation>The cover picture of the source was not kept.</translation>
    </message>
    <message>
        <source>Die Kapitel der Quelle wurden nicht übernommen.</source>
        <translation>The chapters of the source were not kept.</translation>
    </message>
    <message>
        <source>Die Quelldatei ist leer:
%1</source>
        <translation>The source file is empty:
%1</translation>
    </message>
    <message>
        <source>Die Quelle hat %1 Bilder pro Sekunde. Gespeichert wird höchstens mit %2 Bildern pro Sekunde: Von %3 Bildern der Quelle werden nur %4 übernommen.</source>
        <translation>The source has %1 frames per second. Videos are saved at no more than %2 frames per second: only %4 of the source&apos;s %3 frames are kept.</translation>
    </message>
    <message>
        <source>Das Ergebnis würde %1 (Stunden:Minuten:Sekunden) lang und bestünde aus %2 Bildern, obwohl die Quelle nur %3 Bilder enthält: Große Lücken in den Zeitangaben der Quelle werden mit Wiederholungen gefüllt, und jedes dieser Bilder wird vergrößert.</source>
        <translation>The result would be %1 (hours:minutes:seconds) long and consist of %2 frames, although the source holds only %3 frames: large gaps in the source&apos;s timestamps are filled with repeats, and every one of these frames is enlarged.</translation>
    </message>
    <message>
        <source>Möchten Sie trotzdem fortfahren?</source>
        <translation>Do you want to continue anyway?</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Video processing</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop processing the video?</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>The chosen video format will produce a very large video file. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Die Videobearbeitung hat keinen eigenen, privaten Ordner für ihre Zwischendateien. Bitte den Ordner prüfen:
%1</source>
        <translation>Video processing has no private folder of its own for its temporary files. Please check the folder:
%1</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen Ordner wählen:
%1</source>
        <translation>There is no space left on the drive for the result. Please free some space or choose another folder:
%1</translation>
    </message>
    <message>
        <source>Im Ordner für das Ergebnis kann kein eigener Ordner für die Zwischendateien angelegt werden:
%1</source>
        <translation>The save cannot make a folder of its own for the intermediate files in the folder for the result:
%1</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Tonspuren der Quelle konnten übernommen werden; das Video wurde nicht gespeichert:
%3</source>
        <translation>Only %1 of the %2 sound tracks of the source could be kept; the video was not saved:
%3</translation>
    </message>
    <message>
        <source>Das Video wurde nicht gespeichert: Der Arbeitsspeicher reichte nicht aus, ffmpeg konnte keinen Speicher mehr belegen. Bitte andere Programme schließen oder eine kleinere Zielgröße wählen:
%1</source>
        <translation>The video was not saved: there was not enough memory, ffmpeg could not allocate any more. Please close other programs or choose a smaller target size:
%1</translation>
    </message>
    <message>
        <source>Das Video wurde nicht gespeichert: Das Programm darf nur %1 Dateien zugleich offen halten (ulimit -n), zu wenige, um alle %2 Tonspuren der Quelle zu übernehmen. Bitte die Grenze erhöhen und erneut speichern.</source>
        <translation>The video was not saved: the program may keep only %1 files open at once (ulimit -n), too few to keep all %2 sound tracks of the source. Please raise the limit and save again.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the corrected image into the frame automatically</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the image as a 360-degree panorama</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick a neutral colour in the preview</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Reset the colour</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets the values of this section to their defaults</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>There are no presets for this section; the box shows whether the values are the defaults or your own settings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets for this section: choosing one applies its values</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite own settings of this section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite your own settings of this section?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Do you want to reset the settings of this section to their defaults?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Show or hide the guide grid over the preview</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid</translation>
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
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / Sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; highlights</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-details</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer as red, green and blue</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer as hue, saturation and lightness</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Shooting data</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Exposure time</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO sensitivity</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 pixels (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Apply the settings to the image</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Close the window without applying</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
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
        <translation>Magnification of the preview</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the display; does not change the result</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>New user profile with the default values</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>New user profile with the current settings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset all settings to their default values</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Reset the settings to the profile&apos;s values</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Save the current settings in the profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Select the camera&apos;s profile</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the saved values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Really delete the profile?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw the horizon in the preview to level the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Show the angle circle while drawing</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Shows all sections; the sections with changed values are opened</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Shows only the section “%1”</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>White balance: Temperature, from cold to warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Denoise and sharpen: Quality, from low to high</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Denoise and sharpen: Denoise, from low to high</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Denoise and sharpen: Colour noise, from weak to strong</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Denoise and sharpen: Colour clouds, from weak to strong</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Denoise and sharpen: Banding, from weak to strong</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Denoise and sharpen: Smoothing, from rough to smooth</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Denoise and sharpen: Hot pixels, from sharp to soft</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Denoise and sharpen: Sharpen, from low to high</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Colour balance: Cyan/Red, from Cyan to Red</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Colour balance: Magenta/Green, from Magenta to Green</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Colour balance: Yellow/Blue, from Yellow to Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Colour balance: White, from dark to bright</translation>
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
        <translation>Colour balance: Cyan/Red, from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Colour balance: Magenta/Green, from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Colour balance: Yellow/Blue, from - to +</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Colour balance: Black, from dark to bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Colour balance: Cyan/Red, from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Colour balance: Magenta/Green, from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Colour balance: Yellow/Blue, from - to +</translation>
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
        <translation>Exposure: EV, from -10 EV to 10 EV</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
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
        <translation>Exposure: EV fine, from -1 EV to 1 EV</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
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
        <translation>Exposure: Brilliance, from normal to brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposure: Brightness, from dark to bright</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposure: Dynamic brightness, from dark to bright</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposure: Contrast, from low to high</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposure: Shadows, from darker to brighter</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposure: Normalise shadows, from off to max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposure: Normalise highlights, from off to max</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposure: Highlights, from darker to brighter</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Exposure: Soft contrast, from dark to bright</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposure: Black point, from black to grey</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposure: White point, from grey to white</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail: Clarity, from soft to clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail: Shadows, from weak to strong</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail: Midtones, from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail: Highlights, from weak to strong</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail: Micro details, from low to high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail: Shadows, from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail: Midtones, from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail: Highlights, from weak to strong</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Detail: Soft details, from soft to detailed</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Colour: Diffraction green, from - to +</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Colour: Diffraction blue, from - to +</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Colour: Diffraction red, from - to +</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Colour: Aberration corr., from low to high</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Colour: Colour dynamics, from low to high</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Colour: Vibrance, from low to high</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colour: Shadows, from colourless to colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colour: Highlights, from colourless to colourful</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Colour: Pastel, from low to high</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Colour: Bleach, from low to high</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Colour: Gamma red, from off to max</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Colour: Gamma green, from off to max</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Colour: Gamma blue, from off to max</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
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
        <translation>Colour: Hue angle, from -180 to 180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette: Red, from weak to strong</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette: Orange, from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette: Yellow, from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette: Green, from weak to strong</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette: Sky blue, from weak to strong</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette: Royal blue, from weak to strong</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette: Violet, from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette: Magenta, from weak to strong</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distortion: Vignetting, from dark to bright</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distortion: Lens correction, from barrel to pincushion</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distortion: Rotation, from left to right</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distortion: Vertical, from front to back</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distortion: Horizontal, from left to right</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distortion: Zoom, from smaller to larger</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distortion: Keystone L-R, from left to right</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distortion: Keystone T-B, from top to bottom</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distortion: Stretch L-R, from left to right</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distortion: Stretch T-B, from top to bottom</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distortion: Aspect, from narrow to wide</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distortion: Shift L-R, from left to right</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distortion: Shift T-B, from top to bottom</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Share of this colour in the white balance</translation>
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
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Abgestuft</source>
        <translation>Graded</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
        <translation>One image pixel per screen pixel</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Das Bild ohne die gemalten Effekte zeigen</source>
        <translation>Show the picture without the painted effects</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Horizontal scaling</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Vertical scaling</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Gloss</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Bildmontage</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Kolorieren</source>
        <translation>Colourise</translation>
    </message>
    <message>
        <source>Maske %1</source>
        <translation>Mask %1</translation>
    </message>
    <message>
        <source>Maske ein- oder ausschalten</source>
        <translation>Switch the mask on or off</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Clear mask</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Copy mask</translation>
    </message>
    <message>
        <source>Maske einfügen</source>
        <translation>Paste mask</translation>
    </message>
    <message>
        <source>Maske vereinigen</source>
        <translation>Paste as union</translation>
    </message>
    <message>
        <source>Schnittmenge einfügen</source>
        <translation>Paste as intersection</translation>
    </message>
    <message>
        <source>Differenz einfügen</source>
        <translation>Paste as difference</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Add gradient</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Load mask</translation>
    </message>
    <message>
        <source>Die Maske ist ausgeschaltet.</source>
        <translation>The mask is switched off.</translation>
    </message>
    <message>
        <source>Malen Sie die Bereiche, in denen der Effekt wirkt.</source>
        <translation>Paint the areas where the effect acts.</translation>
    </message>
    <message>
        <source>Malen Sie die Bereiche, in denen die Maske wirkt.</source>
        <translation>Paint the areas where the mask acts.</translation>
    </message>
    <message>
        <source>Bild für die Montage laden</source>
        <translation>Load a picture for the composite</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Seitenverhältnis automatisch</source>
        <translation>Automatic aspect ratio</translation>
    </message>
    <message>
        <source>Links und rechts tauschen</source>
        <translation>Swap left and right</translation>
    </message>
    <message>
        <source>Oben und unten tauschen</source>
        <translation>Swap top and bottom</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Horizontal shift</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Vertical shift</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Choose texture</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to the start</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to the end</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Really reset the settings of this section?</translation>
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
        <translation>Hide the mask</translation>
    </message>
    <message>
        <source>Deckkraft der Maske</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Maske voll zeigen</source>
        <translation>Show the mask fully</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Anheben</source>
        <translation>Raise</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Absenken</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Really replace the current texture database?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Really reset the current texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank ...</source>
        <translation>Texture database ...</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Bild als Textur laden</source>
        <translation>Load a picture as texture</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Save the texture as a picture</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Delete texture</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the defaults</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the player</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade neighbouring images</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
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
        <translation>Strength of the weight maps</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selektiver Maler</source>
        <translation>Selective painter</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Start or pause playback</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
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
        <translation>Images per second</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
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
        <translation>Stencil settings</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Data exchange</translation>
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
        <translation>Finish</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correction units</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide search range</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Very wide search range</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the view. Double click: the starting magnification.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Shows the corrected image as an edge picture, on which seams stand out more clearly.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the edge picture.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Apply the corrections in the view or show the uncorrected image.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show the source areas and connecting lines of all corrections; they can then also be moved.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Thoroughness and reach of the search for the best source area.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>New correction: the next click into the image places it.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the best source area again for every correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Let the source area of the selected correction be searched automatically again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Save the corrections to a file to apply them to other images.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Load corrections from a file.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the window; the corrections are kept.</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Save corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>My corrections</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Load corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the existing corrections?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht ersetzt werden.</source>
        <translation>The file could not be replaced.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Für dieses Bild ist nicht genug Speicher frei.</source>
        <translation>There is not enough free memory for this image.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>The file could not be read.</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_TESMAR</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_TESMAR</source>
        <translation>Discards the enlarged result and closes the comparison view.</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_TESMAR</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_TESMAR</source>
        <translation>Accepts the enlarged result and closes the comparison view.</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: result on the left, original on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: original on the left, result on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: result on the left, original on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original on the left, result on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier centred on the mouse pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the mouse pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Quality view on/off</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview window on/off</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifier on/off</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Magnification level of the magnifier</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3×</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4×</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5×</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6×</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7×</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8×</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9×</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10×</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selection</translation>
    </message>
</context>
<context>
    <name>CTimelineLabel</name>
    <message>
        <source>Zeitindex</source>
        <translation>Time index</translation>
    </message>
    <message>
        <source>Geben Sie einen Zeitindex ein.</source>
        <translation>Enter a time index.</translation>
    </message>
    <message>
        <source>Linke Begrenzung</source>
        <translation>Left limit</translation>
    </message>
    <message>
        <source>Geben Sie eine linke Begrenzung ein.</source>
        <translation>Enter a left limit.</translation>
    </message>
    <message>
        <source>Rechte Begrenzung</source>
        <translation>Right limit</translation>
    </message>
    <message>
        <source>Geben Sie eine rechte Begrenzung ein.</source>
        <translation>Enter a right limit.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>Video quality:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefact reduction:</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Resolution: %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Ende: %1</source>
        <translation>End: %1</translation>
    </message>
    <message>
        <source>Ziel Einstellungen zurücksetzen</source>
        <translation>Reset target settings</translation>
    </message>
    <message>
        <source>Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the target settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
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
        <translation>Uncompressed (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Very low</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Slight</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Plays the source video in the system&apos;s video player.</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Plays the finished target video in the system&apos;s video player.</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Mirrors the video horizontally.</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Mirrors the video vertically.</translation>
    </message>
    <message>
        <source>tooltip Video Window FPS</source>
        <translation>Frame rate of the target video in frames per second.</translation>
    </message>
    <message>
        <source>tooltip Video Window Reset Destination Settings</source>
        <translation>Resets the target video settings to the values of the source.</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Carries the sound tracks of the source over into the target video.</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Carries the metadata and subtitles of the source over into the target video.</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Video format and container of the target video.</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Compression quality of the target video: higher gives larger files.</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>How strongly compression artefacts of the source are removed before enlarging.</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Expand/shrink the timeline.</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Calculates the target video with the chosen settings and saves it.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Target hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre of the selected hue range. The range moves along and keeps its width.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colours are moved to.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Target saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre of the selected saturation range. The range moves along and keeps its width.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation the selected colours are moved to.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source value</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Value threshold: darker colours fade out of the selection.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Value the selected colours are moved to.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>My layers</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the existing layers?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layers (*.%1)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Opens or closes the settings of this layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Switches the layer on or off in the calculation.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Picks the source colour in the image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Picks the target colour in the image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Deletes this layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Moves the layer up by one place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Moves the layer down by one place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverts the selection: all other colours are changed.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copies the settings of this layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Replaces the settings of this layer by the copied ones.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Shows the selection of this layer as a mask over the image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Saves the mask of this layer as an image.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Colour wheel and sliders of the selected and the target colours. Drag the borders of the range, or the whole range, on the wheel.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Shows or hides the sliders of the source colour.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Width of the soft border of the selection.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Target parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Takes the source colour as the target colour.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Target saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Saturation contrast of the changed colours; unchanged in the middle.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Target value contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Value contrast of the changed colours; unchanged in the middle.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Resets the colour settings of this layer.</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copy layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer by the copied data?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the colour settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source colour to the target?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Target colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Colour module</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Echtzeit-Anzeige beim Ziehen im Farbrad</source>
        <translation>Real-time display while dragging in the colour wheel</translation>
    </message>
    <message>
        <source>Maskenfarbe</source>
        <translation>Mask colour</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Nicht wählbare Bereiche hell statt dunkel zeigen</source>
        <translation>Show areas that cannot be picked light instead of dark</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Real time</translation>
    </message>
</context>
<context>
    <name>ColorModule::CImageControls</name>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Original zeigen</source>
        <translation>Show original</translation>
    </message>
    <message>
        <source>Das unveränderte Bild statt des Ergebnisses zeigen</source>
        <translation>Show the unchanged image instead of the result</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
        <translation>One image pixel per screen pixel</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the entry</translation>
    </message>
</context>
<context>
    <name>GUI::SaveDialog</name>
    <message>
        <source>Ein Dateiname mit Anführungszeichen (&quot;) kann hier nicht gespeichert werden: Der Dialog liest Text zwischen Anführungszeichen als Liste mehrerer Namen. Bitte einen Namen ohne Anführungszeichen eingeben:
%1</source>
        <translation>A file name with double quotes (&quot;) cannot be saved here: the dialog reads text between double quotes as a list of several names. Please enter a name without double quotes:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; existiert bereits. Soll sie ersetzt werden?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Diese Dateien existieren bereits. Sollen sie ersetzt werden?
%1</source>
        <translation>These files already exist. Do you want to replace them?
%1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Der Dateiname ist %1 Bytes lang, das Dateisystem nimmt höchstens %2 Bytes je Name. Es wurde nichts gespeichert; bitte einen kürzeren Namen wählen:
%3</source>
        <translation>The file name is %1 bytes long; the file system takes at most %2 bytes per name. Nothing was saved; please choose a shorter name:
%3</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Quorvel. All rights reserved.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;https://www.CODE_HOMEPAGEURL.com&quot;&gt;www.CODE_HOMEPAGEURL.com&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Developed by the Quorvel team.&lt;/p&gt;&lt;p&gt;Icons: &quot;Silk&quot; by Mark James (famfamfam.com), licensed under Creative Commons Attribution 2.5 (CC-BY 2.5).&lt;/p&gt;&lt;p&gt;Thanks to the developers of Qt, FreeImage, FFmpeg, zlib and the OpenCL ICD loader/PoCL.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt; (ffmpeg, ffprobe; run as separate programs): GNU LGPL 2.1 or later, or GNU GPL 2 or later depending on the build; https://ffmpeg.org&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU LGPL 3; https://www.qt.io&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage 3.18&lt;/b&gt;: FreeImage Public License 1.0 or GNU GPL 2/3; https://freeimage.sourceforge.io&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib licence; https://zlib.net&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL ICD loader (ocl-icd)&lt;/b&gt;: BSD-2-Clause; &lt;b&gt;PoCL&lt;/b&gt;: MIT licence (at run time, when present)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk icons&lt;/b&gt; by Mark James: Creative Commons Attribution 2.5 (CC-BY 2.5); http://www.famfamfam.com/lab/icons/silk/&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Removes the marked variants from the grid.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Shows all variants again in the whole view.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without taking a variant.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - this project will be loaded automatically at the next regular start of the program.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für die Verbindung zwischen seinen Programmstarts. Weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</source>
        <translation>Quorvel finds no folder of its own, protected from other users, for the connection between its starts. Further starts of the program therefore each open a window of their own.</translation>
    </message>
    <message>
        <source>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für seine Einstellungen. Es behält deshalb keine Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende dieses Programmlaufs.</source>
        <translation>Quorvel finds no folder of its own, protected from other users, for its settings. It therefore keeps no settings: what you set now lasts only until the program ends.</translation>
    </message>
    <message>
        <source>Quorvel läuft bereits, ist aber nicht zu erreichen. Dieser und weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</source>
        <translation>Quorvel is already running but cannot be reached. This and further starts of the program therefore each open a window of their own.</translation>
    </message>
    <message>
        <source>Quorvel kann in den Ordner für seine Einstellungen nicht schreiben (ist der Datenträger voll?). Was Sie jetzt einstellen, wird deshalb womöglich nicht behalten.</source>
        <translation>Quorvel cannot write to the folder for its settings (is the disk full?). What you set now may therefore not be kept.</translation>
    </message>
    <message>
        <source>Den Ordner der Kaltrin-Produktfamilie nutzt Quorvel nicht: Es liest und startet daraus keine Programme der Familie und trägt sich dort nicht ein.</source>
        <translation>Quorvel does not use the folder of the Kaltrin product family: it neither reads nor starts family programs from it, nor registers itself there.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe qorvel Browser</source>
        <translation>Image found; double-click the preview to open it</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe quorvel</source>
        <translation>Series found; only ticked series are computed</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time left</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The series could not be loaded.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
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
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>PP Voreinstellung Quorvel:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove single images</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image browser</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch processing now re-sorts the source files on disk instead of computing results.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext quorvel</source>
        <translation>&lt;h3&gt;Image browser&lt;/h3&gt;&lt;p&gt;Choose a folder: its images appear as series. Open a series to edit it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext quorvel</source>
        <translation>&lt;h3&gt;Batch processing&lt;/h3&gt;&lt;p&gt;Choose a source and a target folder, a preset and a format; every active series is computed and saved in the target folder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder holding the images</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>How images are grouped into series</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also read the images of every subfolder</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder for the results</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>File format of the results</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Renames the source files by the name mask instead of computing results</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>New file name: # stands for one digit of the number</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Use the default mask</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete the original files</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete the source files after re-sorting</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>One subfolder per series</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Put each series in a subfolder of its own</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Fusion preset for every series</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Look every series is finished with</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treats the image as a 360° panorama so that effects stay seamless across the left and right edges.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise every result automatically</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The series found; only active series are computed</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Activate every series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Deactivate every series</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove series of a single image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset every setting of the window</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close the window without computing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Compute and save every active series</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the browser</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for series...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating previews of the series found...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search completed</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the series or start the calculation</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Übersprungene Dateien:</source>
        <translation>Skipped files:</translation>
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
        <translation>Text size of the result page</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Stops the benchmark and closes the window.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Open GPS position on the map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the image&apos;s GPS position on a map in the web browser.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR weighting</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Chooses how the images of the exposure series are weighted in the HDR image.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance and congruence</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Exposure series image on/off</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget quorvel</source>
        <translation>The exposure series: every image with its weight and exposure value.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Exposure series image</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Weighting image: shows how much each pixel of this image counts in the HDR image.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Creates this image synthetically from the master image.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Weight of this image in the HDR image, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of this image in stops (EV).</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be deleted because it is currently the only active image.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a gradient preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choose this gradient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select the default grain</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which default grain style do you prefer?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Without grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>With grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Grain off by default</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Grain on by default</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Luminance histogram on/off</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Red channel histogram on/off</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Green channel histogram on/off</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blue channel histogram on/off</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Cumulative histogram on/off</translation>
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
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>Last 90 days</translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Suche im Bildpfad</source>
        <translation>Search in image path</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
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
        <translation>End</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries permanently?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Display quality: smooth scaling on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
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
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected area is below the minimum size. The area will be adjusted</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden:</source>
        <translation>The file cannot be read:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://quorvel.example/en/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>quorvel</translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation>Memory warning</translation>
    </message>
    <message>
        <source>Zoom Hoher Speicherbedarf - fortfahren?</source>
        <translation>Enlarging needs a lot of memory. Continue?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My curve</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available to crop the image.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Keine Tiefenkarte vorhanden.</source>
        <translation>No depth map available.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory available to save.</translation>
    </message>
    <message>
        <source>Super-Resolution abgebrochen:</source>
        <translation>Super-resolution cancelled:</translation>
    </message>
    <message>
        <source>wurde nicht gespeichert</source>
        <translation>was not saved</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is being saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is being saved as 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is being saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is being saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is being saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is being saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is being saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is being saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is being saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is being saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is being saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available to save.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Comparison view</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Time</translation>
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
        <translation>Image size</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Load video...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image data browser...</translation>
    </message>
    <message>
        <source>Videoframe speichern...</source>
        <translation>Save video frame...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Save video...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kaltrin&apos;-Produktfamilie.</source>
        <translation>Transfers the current image to the selected application of the &apos;Kaltrin&apos; product family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Kaltrin&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;Kaltrin&apos; product family for the transfer.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Quorvel Kaltrin Start</source>
        <translation>&lt;h2&gt;Welcome to Quorvel 1&lt;/h2&gt;&lt;p&gt;Load an image, an exposure series, a project or a video through the &quot;File&quot; menu, or drag the files into the window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate before sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Quorvel-Kaltrin Projektdatei</source>
        <translation>Quorvel-Kaltrin project file</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The image size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, image data can only be sent to the filter plug-in.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>quorvel kaltrin Einzelbild laden</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new image data can be loaded during a calculation.</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Please load only one video file.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Please load video files only.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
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
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation>Do you want to discard your current work?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Cannot overwrite project</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Daten eines unterbrochenen Speicherns liegen in: %1</source>
        <translation>Data of an interrupted save is in: %1</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>Project version is not compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Undo-Stufen übersprungen: %1 angegeben, %2 vorhanden</source>
        <translation>Undo levels skipped: %1 given, %2 present</translation>
    </message>
    <message>
        <source>Undo-Stufe übersprungen: %1</source>
        <translation>Undo level skipped: %1</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Batch processing applies the chosen presets to many images one after another. Choose the images, the presets and the target folder, then start the calculation.</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage space</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>There is little space left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Load video</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Open video file</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>My video</translation>
    </message>
    <message>
        <source>Speicher Information</source>
        <translation>Memory information</translation>
    </message>
    <message>
        <source>Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.</source>
        <translation>High video resolutions need a large amount of memory.</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free style</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Font size 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Font size 5</translation>
    </message>
    <message>
        <source>Die Vergrößerung konnte nicht berechnet werden, weil nicht genug Arbeitsspeicher frei ist. Es wurde nichts gespeichert. Eine kleinere Zielgröße braucht weniger Speicher.</source>
        <translation>The enlargement could not be calculated because there is not enough free memory. Nothing was saved. A smaller destination size needs less memory.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Load stacked image</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to load the stacked result image?</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Select bias frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Select dark frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Select flat frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Select light frames</translation>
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
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Save again?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Do you want to save the stacking result in another format?</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacking result image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the image</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert.</source>
        <translation>This add-on names files outside its own folder and was not imported.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons could be found.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Der Exportordner ist kein eigener Ordner dieses Benutzers. Es wurde nichts exportiert.</source>
        <translation>The export folder is not this user&apos;s own folder. Nothing was exported.</translation>
    </message>
    <message>
        <source>Das Filter-Plugin hat keinen gültigen Exportpfad genannt. Das Ergebnisbild wurde nicht gespeichert, das Programm bleibt geöffnet.</source>
        <translation>The filter plug-in named no valid export path. The result image was not saved; the program stays open.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The analysis checks the active images of the exposure series for too dark, too bright and unsharp shots.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active: there is nothing to compare.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly unsharp</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unsharp</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Deactivating keeps at least one image active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Nothing unusual was found in the active images of the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving the mask</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann so nicht geschrieben werden. Eine Belichtungsreihe wird in diesen Formaten gespeichert: %2</source>
        <translation>The file &quot;%1&quot; cannot be written like this. An exposure series is saved in these formats: %2</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the created exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; kann nicht gestartet werden.</source>
        <translation>The program &quot;%1&quot; cannot be started.</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Die Web-Animation wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen:</source>
        <translation>The web animation was written but is not opened: other users can rename or replace the folder it is in:</translation>
    </message>
    <message>
        <source>Das Video wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem es liegt, umbenennen oder ersetzen:</source>
        <translation>The video was written but is not opened: other users can rename or replace the folder it is in:</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB detail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximum entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximum entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximum entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximum entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stack MSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stack MSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stack MSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stack MCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stack MCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stack MCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stack PMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stack PMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stack PMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stack PMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stack PMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stack PMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stack RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stack RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stack RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stack variance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stack variance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stack variance very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stack linear sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stack linear soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stack linear very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stack luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stack luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stack luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Remove detail (median) sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Remove detail (median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Remove detail (median) soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Reveal detail (luminance) sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Reveal detail (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Reveal detail (luminance) soft</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost correction</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget quorvel</source>
        <translation>&lt;h3&gt;HDR algorithms&lt;/h3&gt;&lt;p&gt;Choose here how the exposure series is fused into the HDR image.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish editing and hand the result to Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish editing and hand the result to Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish editing and hand the result to Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel editing without handing over a result</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Switch the deghosting of the series on or off</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detect ghosts locally</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of subject for the local detection</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the blending</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the deghosting</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Deghosting for panoramas</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch on automatic deghosting?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Do you really want to delete the current weights and switch on automatic deghosting?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch off automatic deghosting?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Do you really want to delete the current weights and switch off deghosting?</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>The method that fuses the exposures into the HDR image</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Discrete fusion in 32 bits</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integral fusion in 64 bits (ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: indoor &amp; outdoor</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Scenario by which the integral fusion weights</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Choice of the fusion method</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Multiple summing of the fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Sum the fusion three times</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Sum the fusion five times</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Sum the fusion seven times</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Razor-sharp fusion</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swaps foreground and background of the depth map</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smoothing of the depth map</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depth map erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion of the depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Saves the depth map as an image</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression of the HDR dynamics</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Fits the compression for high contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Fits the compression to the brightness of the image</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Fits the compression for strong compression</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Shape of the compression curve</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the exposure series</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to optimise the HDR dynamics in preview mode. Switch it on meanwhile?</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Presets for fusing the exposure series</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the chosen method</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fuses the exposures by their averaged weights</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night to day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the weighting</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces halos at hard edges</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Denoises the fusion from sharp to soft</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the weighting between night and day</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smoothing of the weights</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC quorvel</source>
        <translation>&lt;p&gt;The settings decide how the program works: paths, language, calculation, file formats and confirmations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Rest the mouse pointer on a setting to see what it does.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Turning off the confirmations is dangerous.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Invalid export program path found: the program itself cannot serve as an external program.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export entry</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling density level 5 takes a very long calculation time.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling density level 6 takes an extremely long calculation time.</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Result videos</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder where projects are saved and opened.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder from which exposure series are loaded.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder from which single images are loaded.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Folder where result videos are saved.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder of the presets.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value applied to floating-point images entering the HDR image.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used for floating-point image formats only.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applies the HDR gamma value in the image view as well.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Turn OpenCL on/off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tool tips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Turn on tool tips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Turn tool tips on/off</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress bar appears during a calculation.</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After 1/2 second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After 1 second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of project files: higher saves space and takes more time.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresses project files on all processor cores.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo levels with the project so that they are available again after opening it.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo levels</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Maximum number of undo levels; &quot;unlimited&quot; sets no limit.</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Free disk space in GB that must remain at least for undo points.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Preview at full image size, pixel for pixel.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Fast preview at reduced size.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview in megapixels, 0.3 to 8.3.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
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
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>File format in which images are handed to external programs.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Saves the export files next to the original file instead of in the temporary folder.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Enter prefix</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Enter suffix</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Example of the file name; when the file exists, a number is appended.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This external application cannot be renamed.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename the external application</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Path of the external image editor.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Higher values improve the result and lengthen the calculation.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Calculation quality, 1 to 200 %.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the calculation kernel (superquadric).</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Preview of the kernel shape.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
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
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling density of the calculation: higher is more precise and slower.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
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
        <translation>Smoothing method of the HDR calculation.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Shape of the exposure curve.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Preview of the exposure curve.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of tone mapping iterations, 0 to 20.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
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
        <translation>Weights of red, green and blue for the luminance: a standard or your own values.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Share of red in the luminance.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Share of green in the luminance.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Share of blue in the luminance.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour wheel</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Colour wheel in the chosen luminance.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG quality: smaller file or better quality.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Saves JPEG with optimised Huffman coding (a slightly smaller file).</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Saves JPEG progressively: the image builds up step by step while loading.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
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
        <translation>Compression method for TIFF files.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression level for PNG files.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Saves PNG interlaced.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image display:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after loading.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always show confirmations</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks before actions that discard data.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Shows information dialogs even when they have been shown before.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Sets an undo point automatically before RAW development.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Sets an undo point automatically before the HDR painter.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatic undo point before sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Sets an undo point automatically before sensor defect correction.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Sets an undo point automatically before selective painting.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Sets an undo point automatically before the colour module.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation on import (alignment, ghosts, noise).</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Reset video settings with a new video</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Resets the video settings when a new video is loaded.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Reduced video timeline</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Shows fewer thumbnails in the video timeline.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatic functions</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset settings to defaults</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Return to the start view</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatic tour through the panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Expand strongly</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant low</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Leave out extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Eyedropper: picks the value from the image.</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position in the image.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the clipboard.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the clipboard.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve horizontally.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve vertically.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load the curve from a file.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all filters</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>360 degree panorama filters</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all filters</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Opens the choice of layer modes with previews.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Draw and edit the geometries of this effect.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the geometries of this effect to the clipboard.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the geometries from the clipboard.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Delete all geometries of this effect.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture for this slider.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negative multiply</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Square division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greyscale dominates</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Do you want to remove all operators from the list?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Do you want to paste all geometries from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Do you want to remove all geometries of this effect?</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalise</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget quorvel VERSION_NORMAL</source>
        <translation>The post-processing effects: tone mapping and filters, applied in the chosen order.</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback works only in preview mode. Turn on preview mode?</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone mapping methods: a click adds the method to the effect list.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Post-processing filters: a click adds the filter to the effect list.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chosen effects, in the order they are applied; drag to change the order.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treats the image as a 360° panorama so that effects stay seamless across the left and right edges.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius display on/off: shows the slider&apos;s radius in the image.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Colour tone 1: Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Colour tone 2: Cold blue</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Colour tone 3: Yellow green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Colour tone 4: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Colour tone 5: Green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Colour tone 6: Violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Colour tone 7: Gold</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Colour tone 8: Red</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour tones</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tones the picture with a colour: choose a preset, then adjust hue, saturation and opacity.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Reset the colour tone</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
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
        <translation>Hue of the toning</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the toning</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacity of the toning</translation>
    </message>
    <message>
        <source>In Quellbild übernehmen</source>
        <translation>Copy to source</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die Größe des Quellbildes und wurde nicht übernommen.</source>
        <translation>The result does not have the size of the source picture and was not copied.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor dust by hand</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the correction window with the current picture</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Switch the corrections on or off</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>The RAW development acts on the source picture before the effects are computed.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>The selective brush acts on the result of the effects.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>The corrections of scratches and sensor dust act on the result of the effects.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No colour filter (white)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the colour filter (no filter)</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue of the filter for the greyscale conversion</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the colour filter for the greyscale conversion</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How many extra passes every tone-mapping effect of the chain makes, and how strongly it protects details at hard edges.</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Daylight: every tone-mapping effect runs once.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dusk: every tone-mapping effect runs once more on its own result.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Night: every tone-mapping effect runs twice more on its own result.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Keeps the tone-mapping effects closer to the original colour at edges with a strong difference in brightness.</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Saves a web page that shows the result and the original in turn.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Title of the web page</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Author of the web page</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Quality of the animation&apos;s JPEG pictures</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Chooses a folder and saves the web animation there</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compares all film types in the variant browser.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>No film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Film type whose look the image takes</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the effects</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the effects</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Strength of the film type</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Optimal denoising</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Denoises the image automatically.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Shifts the denoising away from the optimum.</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Optimal tonal value</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Adjusts the tonal values automatically.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Shifts the tonal value away from the optimum.</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Adjusts the clarity automatically.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Shifts the clarity away from the optimum.</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Optimal colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Adjusts the colour dynamics automatically.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Shifts the colour dynamics away from the optimum.</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpens the image automatically.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Shifts the sharpness away from the optimum.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimises the image automatically; the sliders shift the result.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compares all optimisation types in the variant browser.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Kind of optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Clears all optimisation trends.</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Enable all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switches all optimisations on.</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Disable all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switches all optimisations off.</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimisation</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Clear all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all trends be cleared?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimisations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimisation assistant&apos;s presets, the tonal value and clarity optimisations should be on. Do you want to switch these optimisations on?</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finish the picture: enlargement and looks</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Edit every effect on its own</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish editing and hand the result to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish editing and hand the result to Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish editing and hand the result to Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel editing without handing over a result</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Structure strength per image area of the chosen scene</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No scene</translation>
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
        <translation>Every area to 0%</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the areas found</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Every area to 100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Structure in this area</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smooth the transitions between areas</translation>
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
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Run combination</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cancel combination</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;p&gt;Add: the effects of the chosen presets are joined into one new preset.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset of the combination.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of the first preset.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset of the combination.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of the second preset.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combined preset.</translation>
    </message>
    <message>
        <source>Zu viele Effekte: %1 (ein Preset fasst höchstens %2)</source>
        <translation>Too many effects: %1 (a preset holds at most %2)</translation>
    </message>
    <message>
        <source>Die Kombination hätte %1 Effekte, ein Preset fasst aber höchstens %2. Es wurde nichts gespeichert.</source>
        <translation>The combination would have %1 effects, but a preset holds at most %2. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht in &quot;%1&quot; gespeichert werden.</source>
        <translation>The preset could not be saved in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are currently selected</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many images to calculate</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are currently active for the browser. Do you really want them calculated?</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Die Kopie der Voreinstellung konnte nicht als &quot;%1&quot; angelegt werden.</source>
        <translation>The copy of the preset could not be created as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>The file &quot;%1&quot; could not be deleted.</translation>
    </message>
    <message>
        <source>Voreinstellung verschieben</source>
        <translation>Move preset</translation>
    </message>
    <message>
        <source>Die Reihenfolge konnte nicht gespeichert werden: &quot;%1&quot; und &quot;%2&quot; bleiben, wie sie waren.</source>
        <translation>The order could not be saved: &quot;%1&quot; and &quot;%2&quot; stay as they were.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Create the gallery at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose save folder</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel calculation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the calculation of the gallery?</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Ein Preset kann nicht in seine eigene Datei exportiert werden.</source>
        <translation>A preset cannot be exported into its own file.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall the program.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Preset: a click applies it; the menu offers copy, rename, delete and reset.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget quorvel</source>
        <translation>The presets: ready-made sets of effects, filtered by category.</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Creates a browser of all chosen presets on the current image.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>Die geänderte Voreinstellung &quot;%1&quot; konnte nicht im Projekt gespeichert werden.</source>
        <translation>The changed preset &quot;%1&quot; could not be saved in the project.</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Der Ordner für die Galerie konnte nicht angelegt werden:</source>
        <translation>The folder for the gallery could not be created:</translation>
    </message>
    <message>
        <source>Die Galerie wurde geschrieben, wird aber nicht geöffnet:</source>
        <translation>The gallery was written but is not opened:</translation>
    </message>
    <message>
        <source>Andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen.</source>
        <translation>Other users can rename or replace the folder it is in.</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Time elapsed: </source>
        <translation>Time elapsed: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Estimated time left: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error has occurred: view the log or continue.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>being determined</translation>
    </message>
    <message>
        <source>Ein weiterer Programmstart wartet, bis diese Arbeit beendet ist:</source>
        <translation>Another start of the program is waiting until this work has finished:</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost correction</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Image type: landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Image type: architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Image type: night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Image type: portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Image type: old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Image type: interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Image type: plants</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Image type: water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Image type: macro</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>First-order B-spline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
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
        <translation>MTB size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB size 6</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>No interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratic S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Cubic S-curve interpolation</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Late morning/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <source>RAW-Entwicklung quorvel</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Automatic colour normalisation</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match camera display</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimise automatically</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Automatic rotation</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Quality normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Quality high</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Quality ultra</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Denoise dark images more strongly</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimise colours of dark areas</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extract details in highlights</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Quality fast</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Quality ultra PLUS</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Crop aligned images automatically</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct motion/ shear/ rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use genetic algorithm</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local MTB</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Caution: long computation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>The alignment mode ultra PLUS leads to very long computation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorvel Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;&lt;p&gt;These settings apply to every camera RAW file and exposure series that is loaded.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorvel VERSION_NORMAL</source>
        <translation>&lt;p&gt;Choose the colour space, the white balance and the RAW options, then confirm with the green button.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Automatic rotation turns every image upright according to its EXIF orientation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>The kind of subject; it is counted for the statistics</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Size of the loaded images</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Image size in percent of the pixel count</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter of the rescaling</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Switch the colour-space conversion of each RAW image on or off</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space converted into sRGB</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Switch the white balance of each RAW image on or off</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options of the RAW conversion</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Balances the shadows and highlights of each RAW image automatically</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Matches the exposure to the camera&apos;s preview image</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises the black and white points together with the camera display match</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Rotates each image according to its EXIF orientation</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Switch denoising of each RAW image on or off</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast denoising driven by luminance</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Denoising through similar image patches</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Stronger denoising through similar image patches</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the denoising</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark images are denoised more strongly</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes hot pixels</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Switch the exposure optimisation on or off</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimises the exposure spacing of the series</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Improves the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recovers details from the highlights</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Uses the original sensor data</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Switch the alignment of the series on or off</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Accurate alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very accurate alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most accurate alignment with a very long computation time</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Block size of the alignment</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops the aligned images automatically</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that reduces alignment artefacts</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects shifts between the shots</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects zoom differences</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects motion, shear and rotation</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects the finest shifts</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Search radius of the alignment in pixels</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches the alignment with a genetic algorithm</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Switch the deghosting of the series on or off</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detect ghosts locally</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of subject for the local detection</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the blending</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the deghosting</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Deghosting for panoramas</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset all settings to their defaults</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window before every load; nothing loads without confirmation</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Apply the settings and continue</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the shot</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Unterstützte RAW-Kameras</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>All manufacturers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW formats</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>View</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>To start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens this overview in the web browser, for example to print it.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the keyboard shortcuts window</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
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
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics window</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adjust the interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choose the base colour: click or drag</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Chosen colour</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>light design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Lighter colour variant</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>round design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Controls with round corners</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Apply the style</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Discard the changes</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choose an HDR style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Loads this undo point of the timeline.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Deletes this undo point of the timeline.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht entfernt werden.</source>
        <translation>The folder %1 could not be removed.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>The folder %1 could not be renamed to %2.</translation>
    </message>
    <message>
        <source>Die Undo-Ordner konnten nicht wiederhergestellt werden.</source>
        <translation>The undo folders could not be restored.</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Deleting an undo point</translation>
    </message>
    <message>
        <source>Der Undo-Punkt wurde nicht gelöscht.</source>
        <translation>The undo point was not deleted.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Show this window at every start</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRZoomPanel</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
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
        <translation>Patch cache</translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation>Super-sampling resolution</translation>
    </message>
    <message>
        <source>SRss Aus</source>
        <translation>Off</translation>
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
        <translation>Photographic settings</translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation>Sharpen overdrive</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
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
        <translation>Quality</translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SRga Aus</source>
        <translation>Off</translation>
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
        <translation>Gamma aliasing level</translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation>Advanced quality settings</translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation>Photography</translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation>Colour normalisation</translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung Video</source>
        <translation>Video zoom preset</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source> 2-fache Kantenlänge</source>
        <translation> 2 x edge length</translation>
    </message>
    <message>
        <source> 3-fache Kantenlänge</source>
        <translation> 3 x edge length</translation>
    </message>
    <message>
        <source> 4-fache Kantenlänge</source>
        <translation> 4 x edge length</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Super Resolution Vorschau berechnen</source>
        <translation>Calculate super-resolution preview</translation>
    </message>
    <message>
        <source>SR Breite:</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>SR Höhe:</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 day</source>
        <translation>Patch cache: 1 day</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 hour</source>
        <translation>Patch cache: 1 hour</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 minute</source>
        <translation>Patch cache: 1 minute</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 second</source>
        <translation>Patch cache: 1 second</translation>
    </message>
    <message>
        <source>SR PatchCache: 10 minutes</source>
        <translation>Patch cache: 10 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 10 seconds</source>
        <translation>Patch cache: 10 seconds</translation>
    </message>
    <message>
        <source>SR PatchCache: 15 minutes</source>
        <translation>Patch cache: 15 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 2 seconds</source>
        <translation>Patch cache: 2 seconds</translation>
    </message>
    <message>
        <source>SR PatchCache: 3 seconds</source>
        <translation>Patch cache: 3 seconds</translation>
    </message>
    <message>
        <source>SR PatchCache: 30 minutes</source>
        <translation>Patch cache: 30 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 30 seconds</source>
        <translation>Patch cache: 30 seconds</translation>
    </message>
    <message>
        <source>SR PatchCache: 5 minutes</source>
        <translation>Patch cache: 5 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 5 seconds</source>
        <translation>Patch cache: 5 seconds</translation>
    </message>
    <message>
        <source>SR PatchCache: Actual Videoframe</source>
        <translation>Patch cache: current video frame</translation>
    </message>
    <message>
        <source>SR PatchCache: inaktiv</source>
        <translation>Patch cache: inactive</translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0b</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>SR Qualitylevel 2</source>
        <translation>High</translation>
    </message>
    <message>
        <source>SR Qualitylevel 3</source>
        <translation>Very high</translation>
    </message>
    <message>
        <source>SR advancedpreset Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SR advancedpreset high defintion</source>
        <translation>High definition</translation>
    </message>
    <message>
        <source>SR advancedpreset natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>SR advancedpreset scharfe Kanten</source>
        <translation>Sharp edges</translation>
    </message>
    <message>
        <source>SR fotopreset Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SR fotopreset Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR fotopreset Kristallklar</source>
        <translation>Crystal clear</translation>
    </message>
    <message>
        <source>SR fotopreset Naturlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>SR fotopreset Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>SR fotopreset Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte - hohe Schärfe</source>
        <translation>Slight JPEG artefacts, high sharpness</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte</source>
        <translation>Slight JPEG artefacts</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe</source>
        <translation>Medium JPEG artefacts, high sharpness</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte</source>
        <translation>Medium JPEG artefacts</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte - hohe Schärfe</source>
        <translation>Strong JPEG artefacts, high sharpness</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte</source>
        <translation>Strong JPEG artefacts</translation>
    </message>
    <message>
        <source>Tooltip SR Advanced ComboBox</source>
        <translation>Preset of the advanced quality settings.</translation>
    </message>
    <message>
        <source>Tooltip SR Artifacts Slider</source>
        <translation>Removes compression artefacts, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Brightness Slider</source>
        <translation>Brightness of the result, -100 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Color Slider</source>
        <translation>Colour saturation of the result, 0 to 200 %.</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm scharf Button</source>
        <translation>Colour normalisation with sharp colour transitions.</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm weich Button</source>
        <translation>Colour normalisation with soft colour transitions.</translation>
    </message>
    <message>
        <source>Tooltip SR Contour Slider</source>
        <translation>Emphasis of contours, natural to sharp.</translation>
    </message>
    <message>
        <source>Tooltip SR Contrast Slider</source>
        <translation>Strengthens fine details, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <translation>Resets the quality to the default values.</translation>
    </message>
    <message>
        <source>Tooltip SR Denoise Slider</source>
        <translation>Smoothing of the enlargement, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation>Target height in pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation>Target width in pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation>Gamma aliasing level of the calculation.</translation>
    </message>
    <message>
        <source>Tooltip SR Grain Slider</source>
        <translation>Adds a fine fractal grain, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation>Grain in the HSL colour space.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation>Grain in the HSV colour space.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation>Grain in the RGB colour space.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <translation>Resets the patch cache to the default values.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <translation>Method for documents: text and clean edges.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <translation>Method for photos: natural structures.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchSoftness Slider</source>
        <translation>Softness of the patches, grainy to soft.</translation>
    </message>
    <message>
        <source>Tooltip SR Precision Slider</source>
        <translation>Precision of the calculation, 50 to 150 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <translation>Quality level of the enlargement: higher is better and slower.</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation>Calculates the enlargement and opens the comparison view.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Inaktiv</source>
        <translation>Local sharpening off.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size1</source>
        <translation>Local sharpening with a small radius.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size2</source>
        <translation>Local sharpening with a medium radius.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size3</source>
        <translation>Local sharpening with a large radius.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation>Fine sharpen overdrive.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation>High sharpen overdrive.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation>Sharpen overdrive off.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Slider</source>
        <translation>Sharpness of the result, 0 to 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation>Super-sampling: more samples per pixel, more precise and slower.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <translation>Photographic preset for artefacts, sharpness and colour.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <translation>Zoom preset for videos.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation>Enlargement factor in per cent, 1 to 3000 %.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <translation>Resets the zoom to the default values.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeHD Button</source>
        <translation>Target size HD: 1920 x 1080 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD Button</source>
        <translation>Target size UHD: 3840 x 2160 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD2 Button</source>
        <translation>Target size 8K: 7680 x 4320 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD3 Button</source>
        <translation>Target size 16K: 15360 x 8640 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Video Combobox</source>
        <translation>How long the patch cache of a video stays valid.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <translation>Small patch cache: needs less memory.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <translation>Large patch cache: finds more matches, needs more memory.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.00 Button</source>
        <translation>Patch cache precision: 1.00 (most exact).</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.25 Button</source>
        <translation>Patch cache precision: 1.25.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.50 Button</source>
        <translation>Patch cache precision: 1.50.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 2.00 Button</source>
        <translation>Patch cache precision: 2.00.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 3.00 Button</source>
        <translation>Patch cache precision: 3.00 (fastest).</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>natural</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Compresses the tonal range through the luminance while keeping the colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Compresses the tonal range of each colour channel separately.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Tone mapping in several passes with emphasised contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Tone mapping in several passes with soft brilliance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Removes every mask set before this effect.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limits the following effects to detailed areas of the image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limits the following effects by brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limits the following effects to saturated colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limits the following effects to a chosen hue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limits the following effects to the highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limits the following effects to the shadows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limits the following effects to red parts of the image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limits the following effects to green parts of the image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limits the following effects to blue parts of the image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limits the following effects to a range of brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limits the following effects through a curve over brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limits the following effects to the midtones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limits the following effects to calm areas without detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Limits the following effects to skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes coloured noise clouds.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Removes stripes and steps in gradients.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Removes brightness noise and keeps edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Sharpens the colour channels finely.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpens the brightness finely.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Reduces blur from camera shake.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Reduces blur from camera shake in every colour channel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects barrel and pincushion distortion.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotates and twists the image around a centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolves the image into scattered pixels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converts the image to grey with a weight for each hue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Brightens dark areas dynamically.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Sets the black and white points by hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Changes the exposure in stops.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Balances shadows and highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Reduces haze and fog.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Recovers detail in bright highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Strengthens the contrast of the brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Sets the black and white points from the histogram.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Adjusts brightness, contrast and gamma.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Adjusts highlights and shadows separately.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Gives the image a soft contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Emphasises details softly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Strengthens the contrast around every pixel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Changes the brightness through a gradation curve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes coloured fringes at edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Balances the colour channels automatically.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Sets black point, gamma and white point for each colour channel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Strengthens weak colours and spares skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Strengthens or lowers the intensity of all colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Makes the image warmer or cooler.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Changes each colour channel through its own curve.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tone mapping colour constancy</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tone mapping Retinex</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iterative tone mapping contrast</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iterative tone mapping brilliance</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - details</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - luminance</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - saturation</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - hue</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - highlights</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - shadows</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask - red share</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask - green share</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask - blue share</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - min/max</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - gradation</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - midtones</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - non-details</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask - gradient</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask - vignette</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask - skin tones</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Mask - protect skin tones</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Mask - sky colours</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Mask - organic green</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise colour clouds</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Sharpen chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce camera shake</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Reduce camera shake (colour)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>_Add microstructure</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fractal grain (HSV)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fractal grain (HSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analogue grain (HSV)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analogue grain (HSL)</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Adjust exposure</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradation curve</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberration</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB transformation (auto)</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transformation</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (smart)</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Colour channel gradation</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distortion</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Size of the neighbourhood that is averaged.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Strength of the tone compression.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Light compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>How strongly bright areas are held back.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Emphasis of large structures.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Emphasis of fine structures.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Curve that sets at which brightness the tone mapping works.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Blend mode and opacity with which the effect is laid over the picture.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limits the effect to drawn areas.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Number of scales used.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip Maske Stärke</source>
        <translation>Strength of the mask.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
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
        <translation>Smooths the edges of the mask.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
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
        <translation>Couples the mask to the brightness of the picture.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Shows the mask over the picture.</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Maske Kurve</source>
        <translation>How softly or hardly the mask fades out.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>tooltip Maske Toleranz</source>
        <translation>How far a colour may differ and still be selected.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Colour that the mask selects.</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>tooltip Maske untere Grenze</source>
        <translation>Lowest brightness that is selected.</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>tooltip Maske obere Grenze</source>
        <translation>Highest brightness that is selected.</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>tooltip Maske Gradation</source>
        <translation>Curve that turns brightness into the mask.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Maske Breite</source>
        <translation>Width of the transition along the line.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Line along which the mask runs.</translation>
    </message>
    <message>
        <source>tooltip Maske Radius</source>
        <translation>Radius of the vignette.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Centre of the effect.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation>Height of the horizon in the picture.</translation>
    </message>
    <message>
        <source>tooltip Farbwolken Radius</source>
        <translation>Size of the colour clouds that are removed.</translation>
    </message>
    <message>
        <source>tooltip Farbwolken Stärke</source>
        <translation>How strongly colour clouds are smoothed.</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Curve that sets at which brightness the effect works.</translation>
    </message>
    <message>
        <source>tooltip Banding Radius</source>
        <translation>Size of the neighbourhood that is averaged.</translation>
    </message>
    <message>
        <source>tooltip Banding Intensität</source>
        <translation>How strongly steps in smooth areas are evened out.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip HD Schärfe</source>
        <translation>How softly the noise is removed.</translation>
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
        <translation>Higher quality compares larger neighbourhoods and takes longer.</translation>
    </message>
    <message>
        <source>tooltip HD Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Camera shake</translation>
    </message>
    <message>
        <source>tooltip Verwacklung</source>
        <translation>Largest length of camera shake that is corrected.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
        <translation>Signal from which the motion is estimated.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Stärke</source>
        <translation>Strength of the sharpening.</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Feinheit</source>
        <translation>Spacing of the steps of the estimate.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Qualität</source>
        <translation>Accuracy of the estimated motion.</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Artefakte</source>
        <translation>Suppresses artefacts of the sharpening.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Rauschreduktion</source>
        <translation>Suppresses amplified noise.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>tooltip Linse Stärke</source>
        <translation>Corrects barrel or pincushion distortion.</translation>
    </message>
    <message>
        <source>tooltip Linse Position</source>
        <translation>Optical centre of the lens in the picture.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Drehung Winkel</source>
        <translation>Angle by which the picture turns about the centre.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip Drehung Twist</source>
        <translation>Twists the picture more the further it is from the centre.</translation>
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
        <translation>2x</translation>
    </message>
    <message>
        <source>tooltip Drehung Zoom</source>
        <translation>Enlarges the picture so that no empty corners appear.</translation>
    </message>
    <message>
        <source>tooltip Drehung Zentrum</source>
        <translation>Point about which the picture turns.</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Radius</source>
        <translation>How far the pixels are scattered.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Zufall</source>
        <translation>Changes the random scatter pattern.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Glättung</source>
        <translation>Share of the original pixel in the result.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Graustufen Rotanteil</source>
        <translation>Brightness of red tones in the grey picture.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>tooltip Graustufen Gelbanteil</source>
        <translation>Brightness of yellow tones in the grey picture.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>tooltip Graustufen Grünanteil</source>
        <translation>Brightness of green tones in the grey picture.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>tooltip Graustufen Cyananteil</source>
        <translation>Brightness of cyan tones in the grey picture.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>tooltip Graustufen Blauanteil</source>
        <translation>Brightness of blue tones in the grey picture.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>tooltip Graustufen Violettanteil</source>
        <translation>Brightness of violet tones in the grey picture.</translation>
    </message>
    <message>
        <source>tooltip Dynamik Intensität</source>
        <translation>Brightens dark areas or darkens bright ones.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip Dynamik Kompression</source>
        <translation>Compresses the brightness range.</translation>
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
        <translation>Chooses the structure texture.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Grau</source>
        <translation>Strength of the structure in grey tones.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Rot</source>
        <translation>Strength of the structure in red tones.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Gelb</source>
        <translation>Strength of the structure in yellow tones.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Grün</source>
        <translation>Strength of the structure in green tones.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Cyan</source>
        <translation>Strength of the structure in cyan tones.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Blau</source>
        <translation>Strength of the structure in blue tones.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Lila</source>
        <translation>Strength of the structure in purple tones.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Korn Körnung</source>
        <translation>Strength of the grain.</translation>
    </message>
    <message>
        <source>tooltip Korn Glättung</source>
        <translation>Smooths the grain into larger specks.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip Korn ISO</source>
        <translation>Strength of the grain, as with a faster film.</translation>
    </message>
    <message>
        <source>tooltip Korn Zufall</source>
        <translation>Changes the random grain pattern.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>tooltip Korn Iterationen</source>
        <translation>Number of grain levels laid over each other.</translation>
    </message>
    <message>
        <source>idx18</source>
        <translation>idx18</translation>
    </message>
    <message>
        <source>tooltip Korn Typ</source>
        <translation>Chooses the grain texture.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>tooltip Korn Größe</source>
        <translation>Size of the grain stamps.</translation>
    </message>
    <message>
        <source>tooltip Korn Farbton</source>
        <translation>Colour that tints the grain.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Brightness that becomes black.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Brightness that becomes white.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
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
        <translation>Exposure correction in exposure values.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Fine adjustment of the exposure.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip Normalisieren Schatten</source>
        <translation>Evens out the dark areas.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Normalisieren Lichter</source>
        <translation>Evens out the bright areas.</translation>
    </message>
    <message>
        <source>tooltip Nebel Stärke</source>
        <translation>How strongly the haze is removed.</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Stärke</source>
        <translation>How strongly blown highlights are recovered.</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Glättung</source>
        <translation>Smoothing of the brightness map.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Kontrast</source>
        <translation>Contrast of the brightness map.</translation>
    </message>
    <message>
        <source>tooltip Kontrast Stärke</source>
        <translation>Strength of the contrast boost.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip Kontrast Details</source>
        <translation>Size of the details whose contrast is raised.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Kontrast Helligkeit</source>
        <translation>Shifts the brightness of the result.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>How far the black and white points are spread.</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Makes the picture brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Raises or lowers the contrast.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Brightens or darkens the midtones.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Brightness above which the highlights are clipped.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Brightness below which the shadows are clipped.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Brightens or darkens the highlights.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Brightens or darkens the shadows.</translation>
    </message>
    <message>
        <source>tooltip Weich Glättung</source>
        <translation>Size of the neighbourhood that is smoothed.</translation>
    </message>
    <message>
        <source>tooltip Weich Stärke</source>
        <translation>Strength of the soft contrast.</translation>
    </message>
    <message>
        <source>tooltip Weich Details</source>
        <translation>Strength of the soft details.</translation>
    </message>
    <message>
        <source>tooltip Lokaler Kontrast Radius</source>
        <translation>Size of the neighbourhood for the local contrast.</translation>
    </message>
    <message>
        <source>tooltip Lokaler Kontrast Stärke</source>
        <translation>Raises or lowers the local contrast.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Curve that maps every brightness to a new one.</translation>
    </message>
    <message>
        <source>tooltip Aberration Radius</source>
        <translation>Size of the neighbourhood searched for colour fringes.</translation>
    </message>
    <message>
        <source>tooltip Aberration Schärfe</source>
        <translation>How strongly colour fringes are pulled towards grey.</translation>
    </message>
    <message>
        <source>tooltip RGB Helligkeit</source>
        <translation>Target brightness of the automatic adjustment.</translation>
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
        <translation>Accuracy of the automatic adjustment.</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>tooltip RGB Schwarzpunkt</source>
        <translation>Channel value that becomes black.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip RGB Gamma</source>
        <translation>Brightens or darkens the midtones of the channel.</translation>
    </message>
    <message>
        <source>tooltip RGB Weißpunkt</source>
        <translation>Channel value that becomes white.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Boosts muted colours more than strong ones.</translation>
    </message>
    <message>
        <source>tooltip Farbleuchtkraft Stärke</source>
        <translation>How strongly the colours glow.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Colour temperature the picture is balanced to.</translation>
    </message>
    <message>
        <source>tooltip Kanal Rot</source>
        <translation>Tone curve of the red channel.</translation>
    </message>
    <message>
        <source>tooltip Kanal Grün</source>
        <translation>Tone curve of the green channel.</translation>
    </message>
    <message>
        <source>tooltip Kanal Blau</source>
        <translation>Tone curve of the blue channel.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>tooltip Uhrzeit</source>
        <translation>Time of day whose light is recreated.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Glättung</source>
        <translation>Smooths the picture and the direction field before the glow.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>tooltip Kirlian Länge</source>
        <translation>Length of the streaks.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip Kirlian Leuchten</source>
        <translation>Brightness of the streaks.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip Kirlian Original</source>
        <translation>Share of the smoothed picture in the result.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>tooltip Kirlian Basis</source>
        <translation>Direction in which the streaks run along the brightness slope.</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>tooltip Kirlian Kohäsion</source>
        <translation>How strongly the streaks bend with the slope.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unrest</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Kirlian Unruhe</source>
        <translation>Random wandering of the streaks.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Farbton</source>
        <translation>Colour towards which the streaks fade.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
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
        <translation>Number of mirrored segments.</translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Twists the pattern more the further it is from the centre.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Enlarges the picture.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Kontrast</source>
        <translation>Raises the contrast of the pattern.</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Intensität</source>
        <translation>Opacity of the reflection.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Winkel</source>
        <translation>Vertical squeeze of the reflection.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Brechung</source>
        <translation>Strength of the ripples on the reflection.</translation>
    </message>
    <message>
        <source>Spiegelachse</source>
        <translation>Mirror axis</translation>
    </message>
    <message>
        <source>tooltip Spiegelachse</source>
        <translation>Position of the mirror axis in the picture.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip Sterne Dichte</source>
        <translation>Number of stars.</translation>
    </message>
    <message>
        <source>tooltip Sterne Größe</source>
        <translation>Size of the stars.</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Sky precision</translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation>How closely a pixel must match the sky colour.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Colour of the sky in which the stars appear.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>tooltip Welle Frequenz</source>
        <translation>Number of waves across the picture.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>tooltip Welle Amplitude</source>
        <translation>Height of the waves.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>tooltip Wellenreflektion</source>
        <translation>Curve that shapes the brightness of the waves.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Linsen korrigieren</source>
        <translation>Correct lens distortion</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Bring out structure</translation>
    </message>
    <message>
        <source>Innenraum ausgleichen</source>
        <translation>Balance interior</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Cool modern</translation>
    </message>
    <message>
        <source>HDR-Fassade</source>
        <translation>HDR facade</translation>
    </message>
    <message>
        <source>Farbsäume entfernen</source>
        <translation>Remove colour fringes</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Aufgelöst</source>
        <translation>Dissolved</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Remove haze</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Golden hour</translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation>Blue hour</translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation>Dramatic sky</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Lush green</translation>
    </message>
    <message>
        <source>Weites Panorama</source>
        <translation>Wide panorama</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Black and white, red filter</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Selen kalt</source>
        <translation>Cold selenium</translation>
    </message>
    <message>
        <source>Cyanotypie</source>
        <translation>Cyanotype</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>Schwarzweiß Drama</source>
        <translation>Black and white drama</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Natürlich hell</source>
        <translation>Natural bright</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Warm light</translation>
    </message>
    <message>
        <source>Kühle Frische</source>
        <translation>Cool and fresh</translation>
    </message>
    <message>
        <source>Klare Details</source>
        <translation>Clear details</translation>
    </message>
    <message>
        <source>Video entrauschen</source>
        <translation>Video denoise</translation>
    </message>
    <message>
        <source>Video schärfen</source>
        <translation>Video sharpen</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Rescue highlights</translation>
    </message>
    <message>
        <source>Porträt weich</source>
        <translation>Soft portrait</translation>
    </message>
    <message>
        <source>Farbrausch</source>
        <translation>Colour rush</translation>
    </message>
    <message>
        <source>HDR-Grunge</source>
        <translation>HDR grunge</translation>
    </message>
    <message>
        <source>Retinex-Leuchten</source>
        <translation>Retinex glow</translation>
    </message>
    <message>
        <source>Falschfarben</source>
        <translation>False colours</translation>
    </message>
    <message>
        <source>Solarisiert</source>
        <translation>Solarised</translation>
    </message>
    <message>
        <source>Pop-Farben</source>
        <translation>Pop colours</translation>
    </message>
    <message>
        <source>Orange und Petrol</source>
        <translation>Orange and teal</translation>
    </message>
    <message>
        <source>Scherenschnitt</source>
        <translation>Silhouette cut-out</translation>
    </message>
    <message>
        <source>Nebelmorgen</source>
        <translation>Misty morning</translation>
    </message>
    <message>
        <source>Herbstfarben</source>
        <translation>Autumn colours</translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter</source>
        <translation>Black and white, green filter</translation>
    </message>
    <message>
        <source>Traumschleier</source>
        <translation>Dream veil</translation>
    </message>
    <message>
        <source>Tag zu Nacht</source>
        <translation>Day for night</translation>
    </message>
    <message>
        <source>Farbnegativ</source>
        <translation>Colour negative</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>Dezent</source>
        <translation>Subtle</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>klar Kontrast</source>
        <translation>clear contrast</translation>
    </message>
    <message>
        <source>Verzeichnung Objektiv gerade</source>
        <translation>distortion lens straight</translation>
    </message>
    <message>
        <source>Drehung Horizont gerade</source>
        <translation>rotation horizon straight</translation>
    </message>
    <message>
        <source>Struktur Details Fassade</source>
        <translation>structure details facade</translation>
    </message>
    <message>
        <source>Innenraum Schatten Fenster</source>
        <translation>interior shadows windows</translation>
    </message>
    <message>
        <source>modern kühl Beton</source>
        <translation>modern cool concrete</translation>
    </message>
    <message>
        <source>HDR Fassade Kontrast</source>
        <translation>HDR facade contrast</translation>
    </message>
    <message>
        <source>Farbsäume Objektiv scharf</source>
        <translation>colour fringes lens sharp</translation>
    </message>
    <message>
        <source>Pastell weich hell</source>
        <translation>pastel soft bright</translation>
    </message>
    <message>
        <source>aufgelöst gestreut Flecken</source>
        <translation>dissolved scattered spots</translation>
    </message>
    <message>
        <source>Vintage alt verblasst Film</source>
        <translation>vintage old faded film</translation>
    </message>
    <message>
        <source>Cross Entwicklung Film Farben</source>
        <translation>cross processing film colours</translation>
    </message>
    <message>
        <source>Strudel Drehung verzerrt</source>
        <translation>swirl twist distorted</translation>
    </message>
    <message>
        <source>Landschaft satt</source>
        <translation>landscape rich</translation>
    </message>
    <message>
        <source>Dunst Nebel klar</source>
        <translation>haze fog clear</translation>
    </message>
    <message>
        <source>Abend golden warm</source>
        <translation>evening golden warm</translation>
    </message>
    <message>
        <source>Dämmerung blau kühl</source>
        <translation>dusk blue cool</translation>
    </message>
    <message>
        <source>Himmel Wolken Drama</source>
        <translation>sky clouds drama</translation>
    </message>
    <message>
        <source>Grün Natur Frühling</source>
        <translation>green nature spring</translation>
    </message>
    <message>
        <source>Panorama Tiefe weich</source>
        <translation>panorama depth soft</translation>
    </message>
    <message>
        <source>Schwarzweiß neutral</source>
        <translation>black and white neutral</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter Himmel dunkel</source>
        <translation>black and white red filter dark sky</translation>
    </message>
    <message>
        <source>Sepia braun getönt alt</source>
        <translation>sepia brown toned old</translation>
    </message>
    <message>
        <source>Selen kühl getönt</source>
        <translation>selenium cool toned</translation>
    </message>
    <message>
        <source>Cyanotypie blau Edeldruck</source>
        <translation>cyanotype blue fine print</translation>
    </message>
    <message>
        <source>hell High Key Schwarzweiß</source>
        <translation>bright high key black and white</translation>
    </message>
    <message>
        <source>dunkel Low Key Schwarzweiß</source>
        <translation>dark low key black and white</translation>
    </message>
    <message>
        <source>Schwarzweiß HDR Drama</source>
        <translation>black and white HDR drama</translation>
    </message>
    <message>
        <source>natürlich ausgewogen</source>
        <translation>natural balanced</translation>
    </message>
    <message>
        <source>hell Schatten aufhellen</source>
        <translation>bright lift shadows</translation>
    </message>
    <message>
        <source>warm Sonne Farbtemperatur</source>
        <translation>warm sun colour temperature</translation>
    </message>
    <message>
        <source>kühl frisch Farbtemperatur</source>
        <translation>cool fresh colour temperature</translation>
    </message>
    <message>
        <source>Details Schärfe Mikrokontrast</source>
        <translation>details sharpness micro contrast</translation>
    </message>
    <message>
        <source>Video Rauschen Entrauschen</source>
        <translation>video noise denoise</translation>
    </message>
    <message>
        <source>Video Schärfe Details</source>
        <translation>video sharpness details</translation>
    </message>
    <message>
        <source>Lichter Überbelichtung retten</source>
        <translation>highlights overexposure rescue</translation>
    </message>
    <message>
        <source>Porträt Haut weich</source>
        <translation>portrait skin soft</translation>
    </message>
    <message>
        <source>Farben intensiv bunt</source>
        <translation>colours intense vivid</translation>
    </message>
    <message>
        <source>HDR Grunge Details</source>
        <translation>HDR grunge details</translation>
    </message>
    <message>
        <source>Retinex Leuchten Farben</source>
        <translation>Retinex glow colours</translation>
    </message>
    <message>
        <source>Falschfarben Kanäle vertauscht</source>
        <translation>false colours swapped channels</translation>
    </message>
    <message>
        <source>Solarisation Kurve invertiert</source>
        <translation>solarisation inverted curve</translation>
    </message>
    <message>
        <source>Pop Plakat grell</source>
        <translation>pop poster loud</translation>
    </message>
    <message>
        <source>Orange Petrol Kino</source>
        <translation>orange teal cinema</translation>
    </message>
    <message>
        <source>Scherenschnitt Silhouette grafisch</source>
        <translation>silhouette cut-out graphic</translation>
    </message>
    <message>
        <source>Nebel Morgen Dunst</source>
        <translation>fog morning haze</translation>
    </message>
    <message>
        <source>Herbst Laub orange</source>
        <translation>autumn leaves orange</translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter weich</source>
        <translation>black and white green filter soft</translation>
    </message>
    <message>
        <source>Traum Schleier weich hell</source>
        <translation>dream veil soft bright</translation>
    </message>
    <message>
        <source>Nacht Mondlicht blau</source>
        <translation>night moonlight blue</translation>
    </message>
    <message>
        <source>Negativ invertiert Farben</source>
        <translation>negative inverted colours</translation>
    </message>
    <message>
        <source>Fischauge gewölbt Linse</source>
        <translation>fisheye bulging lens</translation>
    </message>
    <message>
        <source>dezent mild</source>
        <translation>subtle mild</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>kein Ordner, sondern eine Verknüpfung oder Datei</source>
        <translation>not a folder but a link or a file</translation>
    </message>
    <message>
        <source>kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)</source>
        <translation>not a private folder of this user (another owner or other permissions)</translation>
    </message>
    <message>
        <source>jemand anderes hat den Ordner übernommen, sobald er angelegt war</source>
        <translation>someone else took the folder over as soon as it was made</translation>
    </message>
    <message>
        <source>gehört einem anderen Benutzer</source>
        <translation>belongs to another user</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin Einträge umbenennen und löschen</source>
        <translation>other users may rename and remove entries in it</translation>
    </message>
    <message>
        <source>eine laufende Instanz hält die Sperre, ist aber nicht zu erreichen</source>
        <translation>a running instance holds the lock but cannot be reached</translation>
    </message>
    <message>
        <source>ein Ordner dieses Benutzers, der anderen offen steht und nicht nur Dateien von Quorvel enthält</source>
        <translation>a folder of this user&apos;s that is open to others and holds more than Quorvel&apos;s files</translation>
    </message>
    <message>
        <source>eine Verknüpfung zu einem Ordner, in dem andere Benutzer schreiben dürfen</source>
        <translation>a link to a folder other users may write in</translation>
    </message>
    <message>
        <source>enthält Einträge anderer Benutzer</source>
        <translation>holds entries of other users</translation>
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
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation>Calculate super-resolution</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Clean up undo data</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Load images</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Converting video to image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving stacked image...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Checking the sharpness of the image sequence</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost correction</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analysing the exposure series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance test</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Saving texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Loading texture database</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing to print</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculating</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Creating texture</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>File Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Quorvel braucht mindestens %1 offene Dateien und darf nur %2 öffnen (ulimit -n): es startet nicht.</source>
        <translation>Quorvel needs at least %1 open files and may open only %2 (ulimit -n): it does not start.</translation>
    </message>
    <message>
        <source>Quorvel braucht mindestens %1 MiB Adressraum und darf nur %2 MiB belegen (ulimit -v): es startet nicht.</source>
        <translation>Quorvel needs at least %1 MiB of address space and may use only %2 MiB (ulimit -v): it does not start.</translation>
    </message>
    <message>
        <source>Quorvel bekommt nicht genug Arbeitsspeicher und beendet sich.</source>
        <translation>Quorvel cannot get enough memory and ends.</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Quorvel öffnet diese Namen nicht, da sie sich nicht genau so weitergeben lassen, wie sie geschrieben sind:</source>
        <translation>Quorvel does not open these names, as they cannot be handed on exactly as they are written:</translation>
    </message>
    <message>
        <source>Seine Bytes sind kein UTF-8-Text; als Text gelesen, nennt er eine andere Datei.</source>
        <translation>Its bytes are not UTF-8 text; read as text, it names another file.</translation>
    </message>
    <message>
        <source>Der Ordner, in dem das Programm gestartet wurde, ist nicht mehr erreichbar.</source>
        <translation>The folder the program was started in can no longer be reached.</translation>
    </message>
    <message>
        <source>Dieser Name lässt sich nicht genau so weitergeben, wie er geschrieben ist: Seine Bytes sind kein UTF-8-Text, und als Text gelesen nennt er eine andere Datei: %1</source>
        <translation>This name cannot be handed on exactly as written: its bytes are no UTF-8 text, and read as text it would name another file: %1</translation>
    </message>
    <message>
        <source>Dieser relative Name lässt sich nicht vervollständigen: Der Ordner, in dem das Programm gestartet wurde, ist fort, über seinen Namen nicht erreichbar oder hat einen Namen, der kein UTF-8-Text ist: %1</source>
        <translation>This relative name cannot be made absolute: the folder the start was made in is gone, cannot be reached by its name or has a name that is no UTF-8 text: %1</translation>
    </message>
    <message>
        <source>Es wurde nichts geöffnet.</source>
        <translation>Nothing was opened.</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Videos loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (in megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Image files sent to external programs</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Videos loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Most demanding calculation (in seconds)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped pixel display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Vorgang nicht erlaubt</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Kein Ordner</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Ist ein Ordner</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Zu viele Ebenen von Verknüpfungen</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Auf dem Gerät ist kein Platz mehr frei</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist überschritten</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Das Dateisystem ist nur lesbar</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien im System</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Es ist nicht genug Speicher frei</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Das Gerät oder die Ressource ist belegt</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Die Programmdatei wird gerade benutzt</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Verknüpfung über Gerätegrenzen hinweg</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Die Ressource ist zur Zeit nicht verfügbar</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Ungültiger Dateideskriptor</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Die Gegenseite hat die Verbindung geschlossen</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Verbindung verweigert</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Die Adresse wird bereits verwendet</source>
        <translation>Address already in use</translation>
    </message>
    <message>
        <source>Die Wartezeit für die Verbindung ist abgelaufen</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>Unterbrochener Systemaufruf</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>Kein solches Gerät und keine solche Adresse</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Kein solches Gerät</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Veralteter Dateizugriff</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>Der Wert ist zu groß für den Datentyp</source>
        <translation>Value too large for defined data type</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorvel Kaltrin Projektdatei</source>
        <translation>Quorvel Kaltrin project file</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activate all filters</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activate all up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activate only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Deactivate all filters</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Press ESC to cancel</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining calculation time</translation>
    </message>
</context>
</TS>
