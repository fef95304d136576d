<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de structure</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction de détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Partager verticalement</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Partager horizontalement</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Partager en diagonale, original en haut à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Partager en diagonale, original en bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les côtés</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer les plages de luminosité</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marquage : aux seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuils de luminosité inférieur et supérieur ; double-cliquez sur un repère pour le réinitialiser</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Ramène le recadrage à l&apos;image entière.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistre l&apos;image résultat avec ce recadrage et ce sous-titre.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadre les images source sur la zone choisie.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ferme la fenêtre sans enregistrer.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ferme la fenêtre sans recadrer les images source.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte écrit en bas ou en haut de l&apos;image enregistrée.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Cadre sombre derrière le texte dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texte en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texte en haut</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l&apos;image résultat</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer les images source</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels de l&apos;image source</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 mégapixels)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n’a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La résolution du fichier image chargé est trop faible.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l’image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d’expositions</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l’image de la série</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n’a pas pu être chargé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l’image de la série</translation>
    </message>
    <message>
        <source>Projektdaten unvollständig</source>
        <translation>Données du projet incomplètes</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convertir la vidéo en séquence d&apos;images</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Chaque image de la vidéo est écrite dans un fichier distinct, dans un dossier à côté de la vidéo. Cela peut demander beaucoup d&apos;espace disque et de temps.</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Afficher la préparation d&apos;image</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Voulez-vous ouvrir la préparation d&apos;image ?</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>sans préparation d&apos;image</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>avec préparation d&apos;image</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choisir le format d&apos;image</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>Dans quel format d&apos;image voulez-vous créer la séquence d&apos;images ?</translation>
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
        <translation>La vidéo n&apos;a pas pu être convertie en séquence d&apos;images.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Charger directement la séquence d&apos;images de la vidéo ?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Voulez-vous charger directement la séquence d&apos;images créée à partir de la vidéo ?</translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation>Chaque image</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Une image sur 2</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Une image sur 5</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Une image sur 10</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Utiliser les derniers réglages</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Voulez-vous réutiliser les derniers réglages du module d&apos;empilement ?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Derniers réglages</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Nouveaux réglages</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images d&apos;offset</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images de noir</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images de plage uniforme</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images brutes</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Calculer le contrôle de netteté ?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Voulez-vous faire calculer un contrôle de netteté ?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Contrôler la netteté</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>Pas de contrôle</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Fixer la limite de netteté</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Quelle limite de netteté voulez-vous fixer ?</translation>
    </message>
    <message>
        <source>Sigma: %1 von %2 Bildern
90 Prozent: %3 von %4 Bildern
50 Prozent: %5 von %6 Bildern
10 Prozent: %7 von %8 Bildern
Bericht: %9</source>
        <translation>Sigma : %1 sur %2 images
90 pour cent : %3 sur %4 images
50 pour cent : %5 sur %6 images
10 pour cent : %7 sur %8 images
Rapport : %9</translation>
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
        <translation>Ne pas retirer</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L&apos;image maître est temporairement réexposée</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est temporairement réexposée</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement du zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été aligné avec succès</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite pas d&apos;alignement</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a obtenu aucune amélioration</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>L&apos;image maître est restaurée</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l&apos;aperçu de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Mesure des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les images mal exposées</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Désactiver toutes les images signalées</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Basée sur les poids</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Basée sur le contenu</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le test de signification ?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Supprimer l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous supprimer de la mémoire l&apos;image inutilisée trouvée (%1 sur %2) ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Supprimer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous supprimer de la mémoire les %1 images inutilisées (sur %2) ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode de raccord automatique des bords faut-il appliquer ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : les raccords sont réparés avec des pastilles circulaires prises dans l&apos;image elle-même. Idéal pour les structures naturelles irrégulières.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial : le centre garde l&apos;image ; vers les bords, elle se fond dans l&apos;image décalée de moitié.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symétrie : chaque bord est fondu avec son image miroir, afin que les bords opposés se rejoignent.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Aucun raccord : l&apos;image est seulement mise à la taille de la texture.</translation>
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
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Aucun raccord</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Structures très fines : beaucoup de petites pastilles, pour un grain fin comme le sable ou le tissu.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Structures fines : pastilles moyennes, pour le gravier, l&apos;écorce ou l&apos;herbe.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Structures grossières : peu de grandes pastilles, pour les pierres, les nuages ou les feuilles.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>structures grossières</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

L&apos;égalisation supprime les variations lentes de lumière dans l&apos;image, comme un vignettage, afin que les tuiles ne forment pas de motif visible.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
    <message>
        <source>Der Ladevorgang wurde abgebrochen: kein Bild wurde geladen.</source>
        <translation>Chargement interrompu : aucune image n’a été chargée.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprime toutes les formes de cet effet.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajoute une forme positive : l&apos;effet s&apos;applique à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajoute une forme négative : l&apos;effet est retiré à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverse la forme sélectionnée (positive ou négative).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplique la forme sélectionnée au centre de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprime la forme sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverse toutes les formes.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Affiche l&apos;image sans le masque.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Affiche le masque de la forme sélectionnée ou survolée.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Affiche le masque de toutes les formes.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionne la forme suivante.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionne la forme précédente.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Ferme la fenêtre ; toutes les modifications sont déjà appliquées.</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la sélection : du losange au rectangle en passant par l&apos;ellipse.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Dureté du bord de la forme sélectionnée.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Opacité de la forme sélectionnée.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de formes</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les formes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Ajouter un dégradé</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l’image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Image trop grande</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n’est pas une image</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>de-DE</source>
        <translation>fr-FR</translation>
    </message>
    <message>
        <source>%1 von %2 Bildern der Quelle fehlen im Ergebnis: Ihre Zeitangaben liegen so dicht an denen anderer Bilder, dass sie keinen eigenen Platz bekamen.</source>
        <translation>%1 images sur %2 de la source manquent dans le résultat : leurs horodatages sont si proches de ceux d’autres images qu’elles n’ont pas obtenu de place propre.</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Traitement de la vidéo (son)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Traitement de la vidéo (conversion)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Traitement de la vidéo (finalisation)</translation>
    </message>
    <message>
        <source>%1 von %2 Untertitelspuren konnten im Zielformat nicht übernommen werden.</source>
        <translation>%1 des %2 pistes de sous-titres n’ont pas pu être reprises dans le format cible.</translation>
    </message>
    <message>
        <source>Das Zielformat AVI kann die Sprachangaben der Spuren nicht aufnehmen.</source>
        <translation>Le format cible AVI ne peut pas contenir les indications de langue des pistes.</translation>
    </message>
    <message>
        <source>Die Untertitel der Quelle konnten nicht übernommen werden.</source>
        <translation>Les sous-titres de la source n’ont pas pu être repris.</translation>
    </message>
    <message>
        <source>Die Metadaten und Untertitel der Quelle konnten nicht übernommen werden.</source>
        <translation>Les métadonnées et sous-titres de la source n’ont pas pu être repris.</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0101</source>
        <translation>Une erreur inattendue s’est produite. Code : 0101</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0201</source>
        <translation>Une erreur inattendue s’est produite. Code : 0201</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0030</source>
        <translation>Une erreur inattendue s’est produite. Code : 0030</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0130</source>
        <translation>Une erreur inattendue s’est produite. Code : 0130</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0230</source>
        <translation>Une erreur inattendue s’est produite. Code : 0230</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0330</source>
        <translation>Une erreur inattendue s’est produite. Code : 0330</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation>Une erreur inattendue s’est produite. Code : %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Es ist kein gültiger Videoauftrag geöffnet.</source>
        <translation>Aucune tâche vidéo valide n’est ouverte.</translation>
    </message>
    <message>
        <source>Die Quelldatei wurde nicht gefunden:
%1</source>
        <translation>Le fichier source est introuvable :
%1</translation>
    </message>
    <message>
        <source>Das Ziel ist die Quelldatei selbst. Bitte einen anderen Namen für das Ergebnis wählen:
%1</source>
        <translation>La cible est le fichier source lui-même. Veuillez choisir un autre nom pour le résultat :
%1</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Traitement de la vidéo</translation>
    </message>
    <message>
        <source>Die Quelle konnte nur zum Teil gelesen werden: %1 von %2 Sekunden (%3 %) wurden verarbeitet.</source>
        <translation>La source n’a pu être lue qu’en partie : %1 sur %2 secondes (%3 %) ont été traitées.</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Traitement de la vidéo (image)</translation>
    </message>
    <message>
        <source>Der Ordner für das Ergebnis existiert nicht:
%1</source>
        <translation>Le dossier du résultat n&apos;existe pas :
%1</translation>
    </message>
    <message>
        <source>Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis wählen:
%1</source>
        <translation>Un dossier porte déjà le nom du résultat. Veuillez choisir un autre nom pour le résultat :
%1</translation>
    </message>
    <message>
        <source>In den Ordner für das Ergebnis kann nicht geschrieben werden:
%1</source>
        <translation>Impossible d&apos;écrire dans le dossier du résultat :
%1</translation>
    </message>
    <message>
        <source>Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:
%1</source>
        <translation>La source n&apos;est pas un fichier ordinaire, mais un dossier, un périphérique ou un tube :
%1</translation>
    </message>
    <message>
        <source>Das Ziel nennt keinen Ordner. Bitte das Ergebnis in einem Ordner speichern:
%1</source>
        <translation>La destination n’indique aucun dossier. Veuillez enregistrer le résultat dans un dossier :
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein unbekanntes Format:
%1</source>
        <translation>Le fichier source n’est pas une vidéo lisible. Il est endommagé, incomplet ou dans un format inconnu :
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei enthält kein Bild, nur Ton oder andere Spuren:
%1</source>
        <translation>Le fichier source ne contient aucune image, seulement du son ou d’autres pistes :
%1</translation>
    </message>
    <message>
        <source>Die Bildrate der Quelldatei ist unbekannt oder unbrauchbar. Bitte im Video-Fenster eine Bildrate für das Ergebnis wählen:
%1</source>
        <translation>La fréquence d’images du fichier source est inconnue ou inutilisable. Veuillez choisir une fréquence d’images pour le résultat dans la fenêtre vidéo :
%1</translation>
    </message>
    <message>
        <source>Die gewählte Bildrate %1 ist ungültig.</source>
        <translation>La fréquence d’images choisie %1 n’est pas valable.</translation>
    </message>
    <message>
        <source>Das gewählte Videoformat nimmt nur gerade Breiten und Höhen auf; das Ergebnis hätte %1 x %2 Pixel:
%3</source>
        <translation>Le format vidéo choisi n’accepte que des largeurs et hauteurs paires ; le résultat aurait %1 x %2 pixels :
%3</translation>
    </message>
    <message>
        <source>Die Quelldatei wurde während der Bearbeitung verändert oder ersetzt:
%1</source>
        <translation>Le fichier source a été modifié ou remplacé pendant le traitement :
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei konnte nicht gelesen werden. Sie ist beschädigt oder unvollständig:
%1</source>
        <translation>Le fichier source n’a pas pu être lu. Il est endommagé ou incomplet :
%1</translation>
    </message>
    <message>
        <source>Die Quelldatei ist beschädigt oder unvollständig: nur %1 von %2 Sekunden (%3 %) konnten gelesen werden, zu wenig für ein Ergebnis:
%4</source>
        <translation>Le fichier source est endommagé ou incomplet : seulement %1 sur %2 secondes (%3 %) ont pu être lues, trop peu pour un résultat :
%4</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht geschrieben werden. Ist auf dem Datenträger noch Platz?
%1</source>
        <translation>Le résultat n’a pas pu être écrit. Reste-t-il de la place sur le support ?
%1</translation>
    </message>
    <message>
        <source>Der Ton der Quelle konnte nicht übernommen werden; das Ergebnis hat keinen Ton.</source>
        <translation>Le son de la source n’a pas pu être repris ; le résultat n’a pas de son.</translation>
    </message>
    <message>
        <source>Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video ohne HDR-Angaben; Farben und Helligkeiten weichen von der Quelle ab.</source>
        <translation>La source est une vidéo HDR (BT.2020, PQ ou HLG). Le résultat est une vidéo 8 bits sans informations HDR ; ses couleurs et sa luminosité diffèrent de la source.</translation>
    </message>
    <message>
        <source>Das Titelbild der Quelle wurde nicht übernommen.</source>
        <translation>L’image de couverture de la source n’a pas été reprise.</translation>
    </message>
    <message>
        <source>Die Kapitel der Quelle wurden nicht übernommen.</source>
        <translation>Les chapitres de la source n’ont pas été repris.</translation>
    </message>
    <message>
        <source>Die Quelldatei ist leer:
%1</source>
        <translation>Le fichier source est vide :
%1</translation>
    </message>
    <message>
        <source>Die Quelle hat %1 Bilder pro Sekunde. Gespeichert wird höchstens mit %2 Bildern pro Sekunde: Von %3 Bildern der Quelle werden nur %4 übernommen.</source>
        <translation>La source a %1 images par seconde. L’enregistrement se fait à %2 images par seconde au plus : seules %4 des %3 images de la source sont conservées.</translation>
    </message>
    <message>
        <source>Das Ergebnis würde %1 (Stunden:Minuten:Sekunden) lang und bestünde aus %2 Bildern, obwohl die Quelle nur %3 Bilder enthält: Große Lücken in den Zeitangaben der Quelle werden mit Wiederholungen gefüllt, und jedes dieser Bilder wird vergrößert.</source>
        <translation>Le résultat durerait %1 (heures:minutes:secondes) et compterait %2 images, alors que la source n’en contient que %3 : de grands trous dans les horodatages de la source sont comblés par des répétitions, et chacune de ces images est agrandie.</translation>
    </message>
    <message>
        <source>Möchten Sie trotzdem fortfahren?</source>
        <translation>Voulez-vous continuer malgré tout ?</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Traitement vidéo</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter le traitement de la vidéo ?</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Le format vidéo choisi produira un fichier vidéo très volumineux. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Die Videobearbeitung hat keinen eigenen, privaten Ordner für ihre Zwischendateien. Bitte den Ordner prüfen:
%1</source>
        <translation>Le traitement vidéo ne dispose d’aucun dossier privé pour ses fichiers temporaires. Veuillez vérifier le dossier :
%1</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen Ordner wählen:
%1</source>
        <translation>Il n’y a plus de place sur le support pour le résultat. Veuillez libérer de la place ou choisir un autre dossier :
%1</translation>
    </message>
    <message>
        <source>Im Ordner für das Ergebnis kann kein eigener Ordner für die Zwischendateien angelegt werden:
%1</source>
        <translation>Impossible de créer dans le dossier du résultat un dossier propre pour les fichiers intermédiaires :
%1</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Tonspuren der Quelle konnten übernommen werden; das Video wurde nicht gespeichert:
%3</source>
        <translation>Seules %1 des %2 pistes audio de la source ont pu être reprises ; la vidéo n’a pas été enregistrée :
%3</translation>
    </message>
    <message>
        <source>Das Video wurde nicht gespeichert: Der Arbeitsspeicher reichte nicht aus, ffmpeg konnte keinen Speicher mehr belegen. Bitte andere Programme schließen oder eine kleinere Zielgröße wählen:
%1</source>
        <translation>La vidéo n’a pas été enregistrée : la mémoire ne suffisait pas, ffmpeg n’a plus pu en allouer. Veuillez fermer d’autres programmes ou choisir une taille cible plus petite :
%1</translation>
    </message>
    <message>
        <source>Das Video wurde nicht gespeichert: Das Programm darf nur %1 Dateien zugleich offen halten (ulimit -n), zu wenige, um alle %2 Tonspuren der Quelle zu übernehmen. Bitte die Grenze erhöhen und erneut speichern.</source>
        <translation>La vidéo n’a pas été enregistrée : le programme ne peut garder que %1 fichiers ouverts à la fois (ulimit -n), trop peu pour reprendre les %2 pistes audio de la source. Veuillez augmenter la limite et enregistrer à nouveau.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste automatiquement l&apos;image corrigée au cadre</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l&apos;image comme un panorama à 360 degrés</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélever une couleur neutre dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Réinitialiser la couleur</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Remet les valeurs de cette section à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Aucun préréglage pour cette section ; la liste indique si les valeurs sont celles par défaut ou vos propres réglages</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Préréglages de cette section : en choisir un applique ses valeurs</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Écraser les réglages personnels de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment écraser vos propres réglages de cette section ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Voulez-vous remettre les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Afficher ou masquer la grille d&apos;aide sur l&apos;aperçu</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité de la grille</translation>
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
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / Netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l&apos;image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur EV</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et lumières</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l&apos;image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur en rouge, vert et bleu</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur en teinte, saturation et luminosité</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Données de prise de vue</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Temps de pose</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Résolution : %1x%2 pixels (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Appliquer les réglages à l&apos;image</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fermer la fenêtre sans appliquer</translation>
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
        <translation>Agrandissement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l&apos;affichage ; ne modifie pas le résultat</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Nouveau profil utilisateur avec les valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Nouveau profil utilisateur avec les réglages actuels</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Réinitialiser tous les réglages</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Revenir aux valeurs du profil</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d&apos;appareil et profils utilisateur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les réglages actuels dans le profil</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionner le profil de l&apos;appareil</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Revenir aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le profil ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres profils utilisateur.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracer l&apos;horizon dans l&apos;aperçu pour redresser l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Afficher le cercle d&apos;angle pendant le tracé</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Affiche toutes les sections ; celles dont les valeurs ont changé sont ouvertes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>N’affiche que la section « %1 »</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Balance des blancs : Température, de froid à chaud</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Débruitage et accentuation : Qualité, de faible à élevée</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Débruitage et accentuation : Débruitage, de bas à élevé</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Débruitage et accentuation : Bruit de couleur, de faible à fort</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Débruitage et accentuation : Nuages de couleur, de faible à fort</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Effet de bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Débruitage et accentuation : Effet de bandes, de faible à fort</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Débruitage et accentuation : Lissage, de rugueux à lisse</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Débruitage et accentuation : Pixels chauds, de net à doux</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Débruitage et accentuation : Accentuation, de bas à élevé</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Balance des couleurs : Cyan/Rouge, de Cyan à Rouge</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Balance des couleurs : Magenta/Vert, de Magenta à Vert</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Balance des couleurs : Jaune/Bleu, de Jaune à Bleu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Balance des couleurs : Blanc, de sombre à clair</translation>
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
        <translation>Balance des couleurs : Cyan/Rouge, de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Balance des couleurs : Magenta/Vert, de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Balance des couleurs : Jaune/Bleu, de - à +</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Balance des couleurs : Noir, de sombre à clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Balance des couleurs : Cyan/Rouge, de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Balance des couleurs : Magenta/Vert, de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Balance des couleurs : Jaune/Bleu, de - à +</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Exposition : IL, de -10 IL à 10 IL</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Exposition : IL fin, de -1 IL à 1 IL</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Exposition : Brillance, de normal à brillant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposition : Luminosité, de sombre à clair</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposition : Luminosité dynamique, de sombre à clair</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposition : Contraste, de faible à élevé</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposition : Ombres, de plus sombre à plus clair</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposition : Normaliser les ombres, de désactivé à max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposition : Normaliser les hautes lumières, de désactivé à max</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposition : Hautes lumières, de plus sombre à plus clair</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Exposition : Contraste doux, de sombre à clair</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposition : Point noir, de noir à gris</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposition : Point blanc, de gris à blanc</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Détail : Clarté, de doux à clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Détail : Ombres, de faible à fort</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Détail : Tons moyens, de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Détail : Hautes lumières, de faible à fort</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Détail : Microdétails, de faible à élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Détail : Ombres, de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Détail : Tons moyens, de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Détail : Hautes lumières, de faible à fort</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Détail : Détails doux, de doux à détaillé</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Couleur : Diffraction vert, de - à +</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Couleur : Diffraction bleu, de - à +</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Couleur : Diffraction rouge, de - à +</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Couleur : Corr. aberration, de faible à élevé</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Couleur : Dynamique des couleurs, de bas à élevé</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Couleur : Vibrance, de bas à élevé</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Couleur : Ombres, de incolore à coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Couleur : Hautes lumières, de incolore à coloré</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Couleur : Pastel, de faible à élevé</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Couleur : Blanchiment, de faible à élevé</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Couleur : Gamma rouge, de désactivé à max</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Couleur : Gamma vert, de désactivé à max</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Couleur : Gamma bleu, de désactivé à max</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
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
        <translation>Couleur : Angle de teinte, de -180 à 180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette : Rouge, de faible à fort</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette : Orange, de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette : Jaune, de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette : Vert, de faible à fort</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette : Bleu ciel, de faible à fort</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette : Bleu roi, de faible à fort</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette : Violet, de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette : Magenta, de faible à fort</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distorsion : Vignetage, de sombre à clair</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distorsion : Correction d&apos;objectif, de barillet à coussinet</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distorsion : Rotation, de gauche à droite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distorsion : Vertical, de avant à arrière</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distorsion : Horizontal, de gauche à droite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distorsion : Zoom, de plus petit à plus grand</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distorsion : Trapèze G-D, de gauche à droite</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distorsion : Trapèze H-B, de haut à bas</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distorsion : Étirer G-D, de gauche à droite</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distorsion : Étirer H-B, de haut à bas</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distorsion : Aspect, de étroit à large</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distorsion : Décalage G-D, de gauche à droite</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distorsion : Décalage H-B, de haut à bas</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Part de cette couleur dans la balance des blancs</translation>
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
        <translation>Traité</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Abgestuft</source>
        <translation>Par paliers</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Un pixel d&apos;image par pixel d&apos;écran</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Das Bild ohne die gemalten Effekte zeigen</source>
        <translation>Afficher l&apos;image sans les effets peints</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Skalierung</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Échelle horizontale</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Échelle verticale</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Structure de l&apos;image</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Bildmontage</source>
        <translation>Montage</translation>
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
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Kolorieren</source>
        <translation>Coloriser</translation>
    </message>
    <message>
        <source>Maske %1</source>
        <translation>Masque %1</translation>
    </message>
    <message>
        <source>Maske ein- oder ausschalten</source>
        <translation>Activer ou désactiver le masque</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Vider le masque</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Copier le masque</translation>
    </message>
    <message>
        <source>Maske einfügen</source>
        <translation>Coller le masque</translation>
    </message>
    <message>
        <source>Maske vereinigen</source>
        <translation>Coller en union</translation>
    </message>
    <message>
        <source>Schnittmenge einfügen</source>
        <translation>Coller en intersection</translation>
    </message>
    <message>
        <source>Differenz einfügen</source>
        <translation>Coller en différence</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Ajouter un dégradé</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Die Maske ist ausgeschaltet.</source>
        <translation>Le masque est désactivé.</translation>
    </message>
    <message>
        <source>Malen Sie die Bereiche, in denen der Effekt wirkt.</source>
        <translation>Peignez les zones où l&apos;effet agit.</translation>
    </message>
    <message>
        <source>Malen Sie die Bereiche, in denen die Maske wirkt.</source>
        <translation>Peignez les zones où le masque agit.</translation>
    </message>
    <message>
        <source>Bild für die Montage laden</source>
        <translation>Charger une image pour le montage</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Répéter en mosaïque</translation>
    </message>
    <message>
        <source>Seitenverhältnis automatisch</source>
        <translation>Rapport d&apos;aspect automatique</translation>
    </message>
    <message>
        <source>Links und rechts tauschen</source>
        <translation>Inverser gauche et droite</translation>
    </message>
    <message>
        <source>Oben und unten tauschen</source>
        <translation>Inverser haut et bas</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Déplacement horizontal</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Déplacement vertical</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Choisir une texture</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Placer au début</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Placer à la fin</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Renommer le masque</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le masque subordonné ?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de cette section ?</translation>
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
        <translation>Masquer le masque</translation>
    </message>
    <message>
        <source>Deckkraft der Maske</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Maske voll zeigen</source>
        <translation>Afficher le masque entièrement</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Anheben</source>
        <translation>Relever</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Absenken</source>
        <translation>Abaisser</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Remplacer vraiment la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank ...</source>
        <translation>Base de textures ...</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Terminé</translation>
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
        <translation>Charger une image comme texture</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu entre images voisines</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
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
        <translation>Intensité des cartes de pondération</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selektiver Maler</source>
        <translation>Peintre sélectif</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lecture aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lecture en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lecture en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lancer ou mettre en pause la lecture</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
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
        <translation>Images par seconde</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampon de retouche</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Éléments généraux</translation>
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
        <translation>Réglages du tampon</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Échange de données</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Unités de correction</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Recherche étendue</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Recherche très étendue</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Grossissement de la vue. Double-clic : le grossissement de départ.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche l&apos;image corrigée en image des contours, où les raccords se voient mieux.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de l&apos;image des contours.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Appliquer les corrections dans la vue ou afficher l&apos;image non corrigée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher les zones sources et les liaisons de toutes les corrections ; elles peuvent alors aussi être déplacées.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Minutie et portée de la recherche de la meilleure zone source.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Nouvelle correction : le prochain clic dans l&apos;image la place.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher à nouveau la meilleure zone source de chaque correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Laisser de nouveau rechercher automatiquement la zone source de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Enregistrer les corrections dans un fichier pour les appliquer à d&apos;autres images.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Charger des corrections depuis un fichier.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fermer la fenêtre ; les corrections sont conservées.</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Enregistrer les corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Mes corrections</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Charger des corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer les corrections existantes ?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht ersetzt werden.</source>
        <translation>Le fichier n&apos;a pas pu être remplacé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Für dieses Bild ist nicht genug Speicher frei.</source>
        <translation>Il n&apos;y a pas assez de mémoire libre pour cette image.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_TESMAR</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_TESMAR</source>
        <translation>Rejette le résultat agrandi et ferme la vue de comparaison.</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_TESMAR</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_TESMAR</source>
        <translation>Accepte le résultat agrandi et ferme la vue de comparaison.</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : résultat à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : original à gauche, résultat à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : résultat à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, résultat à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur le pointeur de la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du pointeur de la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Vue qualité activée/désactivée</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Fenêtre d’ensemble activée/désactivée</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe activée/désactivée</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Niveau de grossissement de la loupe</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>×3</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>×4</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>×5</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>×6</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>×7</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>×8</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>×9</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>×10</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Choix de la texture</translation>
    </message>
</context>
<context>
    <name>CTimelineLabel</name>
    <message>
        <source>Zeitindex</source>
        <translation>Index temporel</translation>
    </message>
    <message>
        <source>Geben Sie einen Zeitindex ein.</source>
        <translation>Saisissez un index temporel.</translation>
    </message>
    <message>
        <source>Linke Begrenzung</source>
        <translation>Limite gauche</translation>
    </message>
    <message>
        <source>Geben Sie eine linke Begrenzung ein.</source>
        <translation>Saisissez une limite gauche.</translation>
    </message>
    <message>
        <source>Rechte Begrenzung</source>
        <translation>Limite droite</translation>
    </message>
    <message>
        <source>Geben Sie eine rechte Begrenzung ein.</source>
        <translation>Saisissez une limite droite.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>FPS:</source>
        <translation>i/s :</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Réduction des artefacts :</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Résolution : %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>Ende: %1</source>
        <translation>Fin : %1</translation>
    </message>
    <message>
        <source>Ziel Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de destination</translation>
    </message>
    <message>
        <source>Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de destination ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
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
        <translation>Non compressé (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Très bonne</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Lit la vidéo source dans le lecteur vidéo du système.</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Lit la vidéo cible terminée dans le lecteur vidéo du système.</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Retourne la vidéo horizontalement.</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Retourne la vidéo verticalement.</translation>
    </message>
    <message>
        <source>tooltip Video Window FPS</source>
        <translation>Fréquence d’images de la vidéo cible, en images par seconde.</translation>
    </message>
    <message>
        <source>tooltip Video Window Reset Destination Settings</source>
        <translation>Rétablit les réglages de la vidéo cible sur les valeurs de la source.</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Reprend les pistes son de la source dans la vidéo cible.</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Reprend les métadonnées et sous-titres de la source dans la vidéo cible.</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Format vidéo et conteneur de la vidéo cible.</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Qualité de compression de la vidéo cible : plus élevée donne des fichiers plus gros.</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Intensité de la suppression des artefacts de compression de la source avant l’agrandissement.</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Agrandir/réduire la chronologie.</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Calcule la vidéo cible avec les réglages choisis et l’enregistre.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre de la plage de teintes choisie. La plage suit et garde sa largeur.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs choisies sont déplacées.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre de la plage de saturation choisie. La plage suit et garde sa largeur.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation vers laquelle les couleurs choisies sont déplacées.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Seuil de luminosité : les couleurs plus sombres sortent doucement de la sélection.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité vers laquelle les couleurs choisies sont déplacées.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Mes calques</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer les calques existants ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Calques (*.%1)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvre ou ferme les réglages de ce calque.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Active ou désactive le calque dans le calcul.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélève la couleur source dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélève la couleur cible dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprime ce calque.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monte le calque d&apos;une place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descend le calque d&apos;une place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverse la sélection : toutes les autres couleurs sont modifiées.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copie les réglages de ce calque.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Remplace les réglages de ce calque par ceux copiés.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Affiche la sélection de ce calque en masque sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistre le masque de ce calque comme image.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Roue chromatique et curseurs des couleurs choisies et cibles. Faites glisser les bords de la plage, ou toute la plage, sur la roue.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Affiche ou masque les curseurs de la couleur source.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Largeur du bord adouci de la sélection.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Reprend la couleur source comme couleur cible.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation des couleurs modifiées ; inchangé au milieu.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité des couleurs modifiées ; inchangé au milieu.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialise les réglages de couleur de ce calque.</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer ce calque par les données copiées ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Voulez-vous vraiment copier la couleur source dans la cible ?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Module couleur</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Echtzeit-Anzeige beim Ziehen im Farbrad</source>
        <translation>Affichage en temps réel pendant le glissement dans la roue chromatique</translation>
    </message>
    <message>
        <source>Maskenfarbe</source>
        <translation>Couleur du masque</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Nicht wählbare Bereiche hell statt dunkel zeigen</source>
        <translation>Afficher les zones non sélectionnables en clair plutôt qu&apos;en sombre</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Temps réel</translation>
    </message>
</context>
<context>
    <name>ColorModule::CImageControls</name>
    <message>
        <source>Verkleinern</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Original zeigen</source>
        <translation>Afficher l&apos;original</translation>
    </message>
    <message>
        <source>Das unveränderte Bild statt des Ergebnisses zeigen</source>
        <translation>Afficher l&apos;image inchangée au lieu du résultat</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Un pixel de l&apos;image par pixel d&apos;écran</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer la saisie</translation>
    </message>
</context>
<context>
    <name>GUI::SaveDialog</name>
    <message>
        <source>Ein Dateiname mit Anführungszeichen (&quot;) kann hier nicht gespeichert werden: Der Dialog liest Text zwischen Anführungszeichen als Liste mehrerer Namen. Bitte einen Namen ohne Anführungszeichen eingeben:
%1</source>
        <translation>Un nom de fichier contenant des guillemets (&quot;) ne peut pas être enregistré ici : la boîte de dialogue lit le texte entre guillemets comme une liste de plusieurs noms. Veuillez saisir un nom sans guillemets :
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; existiert bereits. Soll sie ersetzt werden?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Diese Dateien existieren bereits. Sollen sie ersetzt werden?
%1</source>
        <translation>Ces fichiers existent déjà. Voulez-vous les remplacer ?
%1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Der Dateiname ist %1 Bytes lang, das Dateisystem nimmt höchstens %2 Bytes je Name. Es wurde nichts gespeichert; bitte einen kürzeren Namen wählen:
%3</source>
        <translation>Le nom du fichier fait %1 octets ; le système de fichiers accepte au plus %2 octets par nom. Rien n’a été enregistré ; veuillez choisir un nom plus court :
%3</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Quorvel. Tous droits réservés.&lt;/p&gt;&lt;p&gt;Site web : &lt;a href=&quot;https://www.CODE_HOMEPAGEURL.com&quot;&gt;www.CODE_HOMEPAGEURL.com&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Développé par l’équipe Quorvel.&lt;/p&gt;&lt;p&gt;Icônes : « Silk » de Mark James (famfamfam.com), sous licence Creative Commons Attribution 2.5 (CC-BY 2.5).&lt;/p&gt;&lt;p&gt;Merci aux développeurs de Qt, FreeImage, FFmpeg, zlib et du chargeur OpenCL ICD/PoCL.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt; (ffmpeg, ffprobe ; lancés comme programmes séparés) : GNU LGPL 2.1 ou ultérieure, ou GNU GPL 2 ou ultérieure selon la compilation ; https://ffmpeg.org&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt; : GNU LGPL 3 ; https://www.qt.io&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage 3.18&lt;/b&gt; : FreeImage Public License 1.0 ou GNU GPL 2/3 ; https://freeimage.sourceforge.io&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt; : licence zlib ; https://zlib.net&lt;/p&gt;&lt;p&gt;&lt;b&gt;Chargeur OpenCL ICD (ocl-icd)&lt;/b&gt; : BSD-2-Clause ; &lt;b&gt;PoCL&lt;/b&gt; : licence MIT (à l’exécution, si présent)&lt;/p&gt;&lt;p&gt;&lt;b&gt;Icônes Silk&lt;/b&gt; de Mark James : Creative Commons Attribution 2.5 (CC-BY 2.5) ; http://www.famfamfam.com/lab/icons/silk/&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire de la grille les variantes marquées.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Affiche de nouveau toutes les variantes dans la vue entière.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans reprendre de variante.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s&apos;est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s&apos;est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für die Verbindung zwischen seinen Programmstarts. Weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</source>
        <translation>Quorvel ne trouve aucun dossier à lui, protégé des autres utilisateurs, pour la liaison entre ses démarrages. Chaque nouveau démarrage du programme ouvre donc sa propre fenêtre.</translation>
    </message>
    <message>
        <source>Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für seine Einstellungen. Es behält deshalb keine Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende dieses Programmlaufs.</source>
        <translation>Quorvel ne trouve aucun dossier à lui, protégé des autres utilisateurs, pour ses réglages. Il ne conserve donc aucun réglage : ce que vous réglez maintenant ne vaut que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Quorvel läuft bereits, ist aber nicht zu erreichen. Dieser und weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.</source>
        <translation>Quorvel est déjà en cours d&apos;exécution mais ne peut pas être joint. Ce démarrage et les suivants ouvrent donc chacun leur propre fenêtre.</translation>
    </message>
    <message>
        <source>Quorvel kann in den Ordner für seine Einstellungen nicht schreiben (ist der Datenträger voll?). Was Sie jetzt einstellen, wird deshalb womöglich nicht behalten.</source>
        <translation>Quorvel ne peut pas écrire dans le dossier de ses réglages (le disque est-il plein ?). Ce que vous réglez maintenant risque donc de ne pas être conservé.</translation>
    </message>
    <message>
        <source>Den Ordner der Kaltrin-Produktfamilie nutzt Quorvel nicht: Es liest und startet daraus keine Programme der Familie und trägt sich dort nicht ein.</source>
        <translation>Quorvel n&apos;utilise pas le dossier de la famille de produits Kaltrin : il n&apos;y lit ni n&apos;y lance aucun programme de la famille et ne s&apos;y inscrit pas.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe qorvel Browser</source>
        <translation>Image trouvée ; un double-clic sur l&apos;aperçu l&apos;ouvre</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe quorvel</source>
        <translation>Série trouvée ; seules les séries cochées sont calculées</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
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
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Style HDR :</translation>
    </message>
    <message>
        <source>PP Voreinstellung Quorvel:</source>
        <translation>Look :</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les images seules</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d&apos;images</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le traitement par lots trie désormais les fichiers source sur le disque au lieu de calculer des résultats.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext quorvel</source>
        <translation>&lt;h3&gt;Navigateur d&apos;images&lt;/h3&gt;&lt;p&gt;Choisissez un dossier : ses images apparaissent en séries. Ouvrez une série pour la modifier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext quorvel</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez un dossier source et un dossier cible, un préréglage et un format ; chaque série active est calculée et enregistrée dans le dossier cible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier contenant les images</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Comment les images sont regroupées en séries</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Lire aussi les images de tous les sous-dossiers</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier des résultats</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Format de fichier des résultats</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Renomme les fichiers source selon le masque au lieu de calculer des résultats</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Nouveau nom de fichier : # représente un chiffre du numéro</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Utiliser le masque par défaut</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers originaux</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprimer les fichiers source après le tri</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Un sous-dossier par série</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Placer chaque série dans son propre sous-dossier</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Préréglage de fusion pour toutes les séries</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Look appliqué à chaque série</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite l&apos;image comme un panorama à 360° pour que les effets restent continus entre les bords gauche et droit.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser chaque résultat automatiquement</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries trouvées ; seules les séries actives sont calculées</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Activer toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Désactiver toutes les séries</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une seule image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser tous les réglages de la fenêtre</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer la fenêtre sans calculer</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Calculer et enregistrer toutes les séries actives</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Recherche de séries dans le dossier...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Création des aperçus des séries trouvées...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séries ou lancez le calcul</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… et %1 autres</translation>
    </message>
    <message>
        <source>Übersprungene Dateien:</source>
        <translation>Fichiers ignorés :</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte de la page de résultats</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Arrête le test et ferme la fenêtre.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS sur la carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la position GPS de l’image sur une carte dans le navigateur web.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Pondération HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Choisit comment les images de la série sont pondérées dans l’image HDR.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Uniforme</translation>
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
        <translation>Luminance et congruence</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Image de la série activée/désactivée</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget quorvel</source>
        <translation>La série d’expositions : chaque image avec son poids et sa valeur d’exposition.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d’expositions</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d’expositions de %n image</numerusform>
            <numerusform>Série d’expositions de %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Image de la série d’expositions</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Image de pondération : montre dans quelle mesure chaque pixel de cette image compte dans l’image HDR.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crée cette image de façon synthétique à partir de l’image maître.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Poids de cette image dans l’image HDR, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d’exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valeur d’exposition de cette image en diaphragmes (IL).</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être supprimée, car c’est actuellement la seule image active.</translation>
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
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choisir ce dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir le grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel style de grain par défaut préférez-vous ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Sans grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Avec grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Grain désactivé par défaut</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Grain activé par défaut</translation>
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
        <translation>Histogramme de luminance activé/désactivé</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Histogramme du canal rouge activé/désactivé</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Histogramme du canal vert activé/désactivé</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Histogramme du canal bleu activé/désactivé</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulé</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Histogramme cumulé activé/désactivé</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Suche im Bildpfad</source>
        <translation>Rechercher dans le chemin de l&apos;image</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Début</translation>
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
        <translation>Fin</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Qualité d’affichage : mise à l’échelle lissée activée/désactivée</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des données d’image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données d’image</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d’image</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone choisie est inférieure à la taille minimale. La zone sera ajustée</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden:</source>
        <translation>Impossible de lire le fichier :</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://quorvel.example/fr/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>quorvel</translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation>Avertissement mémoire</translation>
    </message>
    <message>
        <source>Zoom Hoher Speicherbedarf - fortfahren?</source>
        <translation>L’agrandissement demande beaucoup de mémoire. Continuer ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l’image.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Keine Tiefenkarte vorhanden.</source>
        <translation>Aucune carte de profondeur disponible.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour enregistrer.</translation>
    </message>
    <message>
        <source>Super-Resolution abgebrochen:</source>
        <translation>Super-résolution annulée :</translation>
    </message>
    <message>
        <source>wurde nicht gespeichert</source>
        <translation>n’a pas été enregistré</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour enregistrer.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n’a pas pu être créé</translation>
    </message>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Vue de comparaison</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Durée</translation>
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
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Charger une vidéo...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur de données d’image...</translation>
    </message>
    <message>
        <source>Videoframe speichern...</source>
        <translation>Enregistrer l’image vidéo...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Enregistrer la vidéo...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l’image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l’image résultat dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kaltrin&apos;-Produktfamilie.</source>
        <translation>Transfère l’image actuelle vers l’application choisie de la famille de produits « Kaltrin ».</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Kaltrin&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits « Kaltrin » pour le transfert.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l’image résultat dans un autre programme</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point d’annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer un point d’annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences d’images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Page d’accueil web</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>À propos de ce programme...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d’informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l’interface</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <source>Quorvel Kaltrin Start</source>
        <translation>&lt;h2&gt;Bienvenue dans Quorvel 1&lt;/h2&gt;&lt;p&gt;Chargez une image, une série d’expositions, un projet ou une vidéo par le menu « Fichier », ou faites glisser les fichiers dans la fenêtre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d’expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l’image résultat</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer avant l’envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l’enregistrement.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Quorvel-Kaltrin Projektdatei</source>
        <translation>Fichier de projet Quorvel-Kaltrin</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l’image ne peut pas être modifiée en mode module de filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>De nouvelles données d’image ne peuvent pas être chargées en mode module de filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode module de filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d’images ne sont pas disponibles en mode module de filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les données d’image du module de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode module de filtre, les données d’image ne peuvent être envoyées qu’au module de filtre.</translation>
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
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d’images</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle donnée d’image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Veuillez charger un seul fichier vidéo.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Veuillez charger uniquement des fichiers vidéo.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour télécharger</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation>Voulez-vous abandonner votre travail en cours ?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d’écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d’exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <source>Daten eines unterbrochenen Speicherns liegen in: %1</source>
        <translation>Les données d&apos;un enregistrement interrompu se trouvent dans : %1</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>La version du projet n’est pas compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des annulations</translation>
    </message>
    <message>
        <source>Undo-Stufen übersprungen: %1 angegeben, %2 vorhanden</source>
        <translation>Niveaux d’annulation ignorés : %1 indiqués, %2 présents</translation>
    </message>
    <message>
        <source>Undo-Stufe übersprungen: %1</source>
        <translation>Niveau d’annulation ignoré : %1</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Le traitement par lots applique les préréglages choisis à de nombreuses images l’une après l’autre. Choisissez les images, les préréglages et le dossier cible, puis lancez le calcul.</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d’image</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace de stockage des annulations</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d’espace pour d’autres points d’annulation. Voulez-vous nettoyer automatiquement les points d’annulation ?</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Charger une vidéo</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Ma vidéo</translation>
    </message>
    <message>
        <source>Speicher Information</source>
        <translation>Information mémoire</translation>
    </message>
    <message>
        <source>Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.</source>
        <translation>Les hautes résolutions vidéo demandent beaucoup de mémoire.</translation>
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
        <translation>Style libre</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Taille de police 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Taille de police 5</translation>
    </message>
    <message>
        <source>Die Vergrößerung konnte nicht berechnet werden, weil nicht genug Arbeitsspeicher frei ist. Es wurde nichts gespeichert. Eine kleinere Zielgröße braucht weniger Speicher.</source>
        <translation>L’agrandissement n’a pas pu être calculé, faute de mémoire libre suffisante. Rien n’a été enregistré. Une taille cible plus petite demande moins de mémoire.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convertir la vidéo en séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Charger l&apos;image empilée</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous charger l&apos;image empilée ?</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images d&apos;offset</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images de noir</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images brutes</translation>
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
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Enregistrer à nouveau ?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Voulez-vous enregistrer le résultat de l&apos;empilement dans un autre format ?</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image résultat de l&apos;empilement</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour le calcul de l&apos;image</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert.</source>
        <translation>Ce module complémentaire désigne des fichiers hors de son propre dossier et n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, fermez le programme et redémarrez-le.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module complémentaire ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette extension prendra effet au prochain démarrage de l&apos;application principale.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les modules complémentaires</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module complémentaire</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Der Exportordner ist kein eigener Ordner dieses Benutzers. Es wurde nichts exportiert.</source>
        <translation>Le dossier d&apos;exportation n&apos;est pas un dossier propre à cet utilisateur. Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Das Filter-Plugin hat keinen gültigen Exportpfad genannt. Das Ergebnisbild wurde nicht gespeichert, das Programm bleibt geöffnet.</source>
        <translation>Le plug-in de filtre n&apos;a indiqué aucun chemin d&apos;exportation valide. L&apos;image résultat n&apos;a pas été enregistrée ; le programme reste ouvert.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L&apos;analyse vérifie si les images actives de la série sont trop sombres, trop claires ou floues.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active : il n&apos;y a rien à comparer.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>La désactivation laisse au moins une image active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucune anomalie n&apos;a été trouvée dans les images actives de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a pu être trouvée.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann so nicht geschrieben werden. Eine Belichtungsreihe wird in diesen Formaten gespeichert: %2</source>
        <translation>Le fichier « %1 » ne peut pas être écrit ainsi. Une série d&apos;expositions est enregistrée dans ces formats : %2</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; kann nicht gestartet werden.</source>
        <translation>Le programme « %1 » ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Die Web-Animation wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen:</source>
        <translation>L’animation web a été écrite mais n’est pas ouverte : d’autres utilisateurs peuvent renommer ou remplacer le dossier qui la contient :</translation>
    </message>
    <message>
        <source>Das Video wurde geschrieben, wird aber nicht geöffnet: andere Benutzer können den Ordner, in dem es liegt, umbenennen oder ersetzen:</source>
        <translation>La vidéo a été écrite mais n’est pas ouverte : d’autres utilisateurs peuvent renommer ou remplacer le dossier qui la contient :</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminance logarithmique net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminance logarithmique doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminance logarithmique très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminance quadratique net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminance quadratique doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminance quadratique très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distance absolue net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distance absolue normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distance absolue doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distance absolue très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Détail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Détail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Détail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Détail RVB net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Détail RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Détail RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Distance absolue RVB net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Distance absolue RVB normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Distance absolue RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Distance absolue RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Entropie maximale net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Entropie maximale normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Entropie maximale doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Entropie maximale très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Empilement de netteté MSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Empilement de netteté MSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Empilement de netteté MSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Empilement de netteté MCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Empilement de netteté MCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Empilement de netteté MCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Empilement de netteté PMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Empilement de netteté PMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Empilement de netteté PMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Empilement de netteté PMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Empilement de netteté PMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Empilement de netteté PMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Empilement de netteté RVB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Empilement de netteté RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Empilement de netteté RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Empilement de netteté variance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Empilement de netteté variance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Empilement de netteté variance très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Empilement de netteté linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Empilement de netteté linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Empilement de netteté linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Empilement de netteté luminance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Empilement de netteté luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Empilement de netteté luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Retrait des détails (médiane) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Retrait des détails (médiane) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Retrait des détails (médiane) doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Révélation des détails (luminance) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Révélation des détails (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Révélation des détails (luminance) doux</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget quorvel</source>
        <translation>&lt;h3&gt;Algorithmes HDR&lt;/h3&gt;&lt;p&gt;Choisissez ici comment la série d&apos;expositions est fusionnée en image HDR.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer l&apos;édition et transmettre le résultat à Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer l&apos;édition et transmettre le résultat à Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer l&apos;édition et transmettre le résultat à Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler l&apos;édition sans transmettre de résultat</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Activer ou désactiver la correction des images fantômes de la série</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser le MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes localement</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Genre de sujet pour la détection locale</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force du fondu</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la correction des fantômes</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Correction des fantômes pour les panoramas</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et désactiver la correction des images fantômes ?</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Méthode qui fusionne les expositions en image HDR</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion discrète sur 32 bits</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion intégrale sur 64 bits (ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : prise de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Scénario selon lequel la fusion intégrale pondère</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Choix de la méthode de fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Sommation multiple de la fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Sommer la fusion trois fois</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Sommer la fusion cinq fois</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Sommer la fusion sept fois</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Fusion d&apos;une grande netteté</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverse le premier plan et l&apos;arrière-plan de la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistre la carte de profondeur comme image</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression de la dynamique HDR</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Ajuste la compression pour un contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Ajuste la compression à la luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Ajuste la compression pour une forte compression</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Forme de la courbe de compression</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;optimiser la dynamique HDR en mode aperçu. Faut-il l&apos;activer entre-temps ?</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Préréglages pour la fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage de la méthode choisie</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fusionne les expositions selon leurs pondérations moyennes</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit à jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la pondération</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos sur les bords nets</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Débruite la fusion de net à doux</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Déplace la pondération entre nuit et jour</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lissage des pondérations</translation>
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
        <translation>&lt;p&gt;Les paramètres déterminent le fonctionnement du programme : chemins, langue, calcul, formats de fichier et confirmations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Laissez le pointeur de la souris sur un paramètre pour voir son rôle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les confirmations est dangereux.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Chemin de programme d’export non valide : le programme lui-même ne peut pas servir de programme externe.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l’entrée d’export</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : le niveau de densité d’échantillonnage 5 demande un temps de calcul très long.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : le niveau de densité d’échantillonnage 6 demande un temps de calcul extrêmement long.</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d’expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Vidéos résultats</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier où les projets sont enregistrés et ouverts.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier à partir duquel les séries d’expositions sont chargées.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier à partir duquel les images individuelles sont chargées.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Dossier où les vidéos résultats sont enregistrées.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier des préréglages.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valeur gamma appliquée aux images à virgule flottante qui entrent dans l’image HDR.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d’image à virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l’affichage de l’image</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applique aussi la valeur gamma HDR dans l’affichage de l’image.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d’affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer/désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Info-bulles</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Activer les info-bulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer/désactiver les info-bulles</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la barre de progression apparaît pendant un calcul.</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des fichiers de projet : plus élevé économise de la place et prend plus de temps.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresse les fichiers de projet avec tous les cœurs du processeur.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Stockage des annulations</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les niveaux d’annulation dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre les niveaux d’annulation avec le projet pour qu’ils soient de nouveau disponibles à l’ouverture.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>niveaux d’annulation maximum</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de niveaux d’annulation ; « illimité » ne fixe aucune limite.</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimum</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Espace disque libre en Go qui doit rester au minimum pour les points d’annulation.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l’aperçu</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l’aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Aperçu en taille réelle, pixel pour pixel.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Aperçu rapide en taille réduite.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l’aperçu en mégapixels, de 0,3 à 8,3.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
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
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d’export :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format de fichier dans lequel les images sont transmises aux programmes externes.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers d’export dans le dossier d’origine</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistre les fichiers d’export à côté du fichier d’origine plutôt que dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe de fichier :</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Saisir le préfixe</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe de fichier :</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Saisir le suffixe</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Exemple de nom de fichier ; si le fichier existe, un numéro est ajouté.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d’images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d’images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d’images ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Cette application externe ne peut pas être renommée.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer l’application externe</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Chemin de l’éditeur d’images externe.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Des valeurs plus élevées améliorent le résultat et allongent le calcul.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité du calcul, de 1 à 200 %.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau de calcul (superquadrique).</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Aperçu de la forme du noyau.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d’échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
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
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d’échantillonnage du calcul : plus élevée est plus précise et plus lente.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Méthode de lissage du calcul HDR.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d’exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Forme de la courbe d’exposition.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Aperçu de la courbe d’exposition.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage des tons</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre d’itérations du mappage des tons, de 0 à 20.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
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
        <translation>Poids du rouge, du vert et du bleu pour la luminance : une norme ou vos propres valeurs.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du rouge dans la luminance.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du vert dans la luminance.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du bleu dans la luminance.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Cercle chromatique</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Cercle chromatique dans la luminance choisie.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG : fichier plus petit ou meilleure qualité.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Enregistre le JPEG avec un codage de Huffman optimisé (fichier un peu plus petit).</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistre le JPEG en mode progressif : l’image se construit par étapes au chargement.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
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
        <translation>Méthode de compression des fichiers TIFF.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Niveau de compression des fichiers PNG.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistre le PNG en mode entrelacé.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Premier affichage de l’image :</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Image affichée en premier après le chargement.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours afficher les confirmations</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant les actions qui abandonnent des données.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les boîtes d’information</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche les boîtes d’information même si elles ont déjà été affichées.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>points d’annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d’annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée automatiquement un point d’annulation avant le développement RAW.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>point d’annulation automatique avant le peintre HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée automatiquement un point d’annulation avant le peintre HDR.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d’annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée automatiquement un point d’annulation avant la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d’annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée automatiquement un point d’annulation avant la peinture sélective.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>point d’annulation automatique avant le module couleur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Crée automatiquement un point d’annulation avant le module couleur.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l’image à l’import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche la préparation de l’image à l’import (alignement, images fantômes, bruit).</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Réinitialiser les réglages vidéo avec une nouvelle vidéo</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Réinitialise les réglages vidéo au chargement d’une nouvelle vidéo.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Chronologie vidéo réduite</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Affiche moins de vignettes dans la chronologie vidéo.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Revenir à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal de la souris</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Visite automatique du panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Étendre fortement</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Faible constant</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Exclure les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette : prélève la valeur dans l’image.</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir la position dans l’image.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Retourner la courbe horizontalement.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Retourner la courbe verticalement.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger la courbe depuis un fichier.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres panorama 360 degrés</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer tous les filtres</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Ouvre le choix des modes de calque avec aperçus.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l’effet, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessiner et modifier les géométries de cet effet.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les géométries de cet effet dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les géométries depuis le presse-papiers.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les géométries de cet effet.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture pour ce curseur.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de la différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Superposition claire</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Produit négatif</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expansion des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compression des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Niveaux de gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Retirer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Voulez-vous retirer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Voulez-vous coller toutes les géométries du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Voulez-vous supprimer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget quorvel VERSION_NORMAL</source>
        <translation>Les effets du post-traitement : mappage des tons et filtres, appliqués dans l’ordre choisi.</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu’en mode aperçu. Activer le mode aperçu ?</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Méthodes de mappage des tons : un clic ajoute la méthode à la liste des effets.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de post-traitement : un clic ajoute le filtre à la liste des effets.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les effets choisis, dans l’ordre où ils sont appliqués ; faites glisser pour changer l’ordre.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite l’image comme un panorama à 360° pour que les effets restent continus entre les bords gauche et droit.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Affichage du rayon activé/désactivé : montre le rayon du curseur dans l’image.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage 1 : Sépia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage 2 : Bleu froid</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage 3 : Vert jaune</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage 4 : Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage 5 : Vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage 6 : Violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage 7 : Or</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage 8 : Rouge</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Vire l&apos;image vers une couleur : choisissez un préréglage, puis ajustez teinte, saturation et opacité.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Réinitialiser le virage</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Teinte du virage</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage</translation>
    </message>
    <message>
        <source>In Quellbild übernehmen</source>
        <translation>Copier dans l&apos;image source</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die Größe des Quellbildes und wurde nicht übernommen.</source>
        <translation>Le résultat n&apos;a pas la taille de l&apos;image source et n&apos;a pas été copié.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Retirer à la main les rayures et les poussières du capteur</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la fenêtre de correction avec l&apos;image actuelle</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Activer ou désactiver les corrections</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Le développement RAW agit sur l&apos;image source avant le calcul des effets.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Le pinceau sélectif agit sur le résultat des effets.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Les corrections des rayures et des poussières du capteur agissent sur le résultat des effets.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Aucun filtre coloré (blanc)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre coloré (aucun filtre)</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Teinte du filtre pour la conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité du filtre coloré pour la conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Nombre de passes supplémentaires de chaque effet de mappage des tons de la chaîne, et force de la protection des détails aux bords marqués.</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Lumière du jour : chaque effet de mappage des tons s&apos;exécute une fois.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Crépuscule : chaque effet de mappage des tons s&apos;exécute une fois de plus sur son résultat.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nuit : chaque effet de mappage des tons s&apos;exécute deux fois de plus sur son résultat.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Maintient les effets de mappage des tons plus près de la couleur d&apos;origine aux bords à fort écart de luminosité.</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Enregistre une page web qui montre tour à tour le résultat et l&apos;original.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre de la page web</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur de la page web</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité des images JPEG de l&apos;animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Choisit un dossier et y enregistre l&apos;animation web</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compare tous les types de film dans le navigateur de variantes.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Type de film dont l&apos;image prend l&apos;aspect</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant les effets</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après les effets</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité du type de film</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Intensité du grain</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Réduction du bruit optimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Réduit le bruit de l&apos;image automatiquement.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Décale la réduction du bruit par rapport à l&apos;optimum.</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Valeur tonale optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Ajuste les valeurs tonales automatiquement.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Décale la valeur tonale par rapport à l&apos;optimum.</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Ajuste la clarté automatiquement.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Décale la clarté par rapport à l&apos;optimum.</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Ajuste la dynamique des couleurs automatiquement.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Décale la dynamique des couleurs par rapport à l&apos;optimum.</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Accentue la netteté de l&apos;image automatiquement.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Décale la netteté par rapport à l&apos;optimum.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d&apos;optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d&apos;optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d&apos;optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d&apos;optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d&apos;optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d&apos;optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d&apos;optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d&apos;optimisation : low key</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise l&apos;image automatiquement ; les curseurs décalent le résultat.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare tous les types d&apos;optimisation dans le navigateur de variantes.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d&apos;optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Efface toutes les tendances d&apos;optimisation.</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Active toutes les optimisations.</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactive toutes les optimisations.</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l&apos;optimisation</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l&apos;assistant d&apos;optimisation, les optimisations de la valeur tonale et de la clarté doivent être actives. Voulez-vous activer ces optimisations ?</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finaliser l&apos;image : agrandissement et looks</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Modifier chaque effet séparément</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et transmettre le résultat à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et transmettre le résultat à Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et transmettre le résultat à Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler sans transmettre de résultat</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brouillard</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/embruns</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierre</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>faible netteté</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur intense</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Intensité de la structure par zone de la scène choisie</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucune scène</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Toutes les zones à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les zones détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Toutes les zones à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Structure dans cette zone</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Adoucir les transitions entre les zones</translation>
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
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Lancer la combinaison</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Annuler la combinaison</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;p&gt;Additionner : les effets des préréglages choisis sont réunis dans un nouveau préréglage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Le fichier « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage de la combinaison.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Aperçu du premier préréglage.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage de la combinaison.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Aperçu du second préréglage.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Aperçu du préréglage combiné.</translation>
    </message>
    <message>
        <source>Zu viele Effekte: %1 (ein Preset fasst höchstens %2)</source>
        <translation>Trop d&apos;effets : %1 (un préréglage en contient au plus %2)</translation>
    </message>
    <message>
        <source>Die Kombination hätte %1 Effekte, ein Preset fasst aber höchstens %2. Es wurde nichts gespeichert.</source>
        <translation>La combinaison aurait %1 effets, mais un préréglage en contient au plus %2. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht in &quot;%1&quot; gespeichert werden.</source>
        <translation>Le préréglage n’a pas pu être enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n’est actuellement sélectionné</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d’images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages sont actifs pour le navigateur. Voulez-vous vraiment les calculer ?</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Die Kopie der Voreinstellung konnte nicht als &quot;%1&quot; angelegt werden.</source>
        <translation>La copie du préréglage n’a pas pu être créée sous « %1 ».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>Le fichier « %1 » n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Voreinstellung verschieben</source>
        <translation>Déplacer le préréglage</translation>
    </message>
    <message>
        <source>Die Reihenfolge konnte nicht gespeichert werden: &quot;%1&quot; und &quot;%2&quot; bleiben, wie sie waren.</source>
        <translation>L’ordre n’a pas pu être enregistré : « %1 » et « %2 » restent inchangés.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie en taille d’aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image d’origine</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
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
        <translation>créée avec</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules :</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import de préréglages</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Ein Preset kann nicht in seine eigene Datei exportiert werden.</source>
        <translation>Un préréglage ne peut pas être exporté dans son propre fichier.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Le fichier « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Préréglage : un clic l’applique ; le menu propose copier, renommer, supprimer et réinitialiser.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget quorvel</source>
        <translation>Les préréglages : ensembles d’effets prêts à l’emploi, filtrés par catégorie.</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Crée un navigateur de tous les préréglages choisis sur l’image actuelle.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Die geänderte Voreinstellung &quot;%1&quot; konnte nicht im Projekt gespeichert werden.</source>
        <translation>Le préréglage modifié « %1 » n’a pas pu être enregistré dans le projet.</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Der Ordner für die Galerie konnte nicht angelegt werden:</source>
        <translation>Le dossier de la galerie n’a pas pu être créé :</translation>
    </message>
    <message>
        <source>Die Galerie wurde geschrieben, wird aber nicht geöffnet:</source>
        <translation>La galerie a été écrite mais n’est pas ouverte :</translation>
    </message>
    <message>
        <source>Andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen.</source>
        <translation>D’autres utilisateurs peuvent renommer ou remplacer le dossier qui la contient.</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Time elapsed: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Temps restant estimé : </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s’est produite : consulter le journal ou continuer.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>heures</translation>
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
        <translation>seconde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>en cours d’estimation</translation>
    </message>
    <message>
        <source>Ein weiterer Programmstart wartet, bis diese Arbeit beendet ist:</source>
        <translation>Un autre lancement du programme attend la fin de ce travail :</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l’exposition</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Type d&apos;image : paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Type d&apos;image : architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Type d&apos;image : photo de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Type d&apos;image : portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Type d&apos;image : voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Type d&apos;image : intérieurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Type d&apos;image : botanique</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Type d&apos;image : plans d&apos;eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Type d&apos;image : macro</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline du premier ordre</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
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
        <translation>Taille MTB 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille MTB 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille MTB 6</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Aucune interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en S cubique</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel nord</translation>
    </message>
    <message>
        <source>RAW-Entwicklung quorvel</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l&apos;écran de l&apos;appareil</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimiser automatiquement</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité élevée</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les microdétails</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser le MTB local</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : long temps de calcul</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d&apos;alignement ultra PLUS entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorvel Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;&lt;p&gt;Ces réglages s&apos;appliquent à chaque fichier RAW et à chaque série d&apos;expositions chargés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorvel VERSION_NORMAL</source>
        <translation>&lt;p&gt;Choisissez l&apos;espace colorimétrique, la balance des blancs et les options RAW, puis confirmez avec le bouton vert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;La rotation automatique redresse chaque image selon son orientation EXIF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le genre du sujet ; il est compté pour les statistiques</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille des images chargées</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Taille de l&apos;image en pourcentage du nombre de pixels</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filtre du redimensionnement</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Activer ou désactiver la conversion d&apos;espace colorimétrique de chaque image RAW</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique converti en sRGB</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Activer ou désactiver la balance des blancs de chaque image RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options de la conversion RAW</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre automatiquement les ombres et hautes lumières de chaque image RAW</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte l&apos;exposition à l&apos;image d&apos;aperçu de l&apos;appareil</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise les points noir et blanc avec l&apos;adaptation à l&apos;écran de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Tourne chaque image selon son orientation EXIF</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Activer ou désactiver le débruitage de chaque image RAW</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Débruitage rapide selon la luminance</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Débruitage par zones d&apos;image similaires</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Débruitage plus fort par zones d&apos;image similaires</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Force du débruitage</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images sombres sont débruitées plus fortement</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels chauds</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Activer ou désactiver l&apos;optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimise les écarts d&apos;exposition de la série</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Améliore les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Utilise les données d&apos;origine du capteur</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Activer ou désactiver l&apos;alignement de la série</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement normal</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement précis</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis, avec un temps de calcul très long</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille de bloc de l&apos;alignement</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recadre automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui réduit les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages entre les prises</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige les différences de zoom</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige mouvement, cisaillement et rotation</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige les décalages les plus fins</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Rayon de recherche de l&apos;alignement en pixels</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Recherche l&apos;alignement par un algorithme génétique</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Activer ou désactiver la correction des images fantômes de la série</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes localement</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Genre de sujet pour la détection locale</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force du fondu</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la correction des fantômes</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Correction des fantômes pour les panoramas</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir tous les réglages par défaut</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre avant chaque chargement ; rien n&apos;est chargé sans confirmation</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Appliquer les réglages et continuer</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse de la prise de vue</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Unterstützte RAW-Kameras</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>Tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Formats RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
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
        <translation>Affichage</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvre cet aperçu dans le navigateur web, par exemple pour l’imprimer.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la fenêtre des raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer la fenêtre des statistiques</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adapter le style de l’interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adapter le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choisir la couleur de base : cliquer ou glisser</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>design clair</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Variante de couleur plus claire</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>design arrondi</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Commandes aux coins arrondis</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Appliquer le style</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Annuler les modifications</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charge ce point d’annulation de la chronologie.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprime ce point d’annulation de la chronologie.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht entfernt werden.</source>
        <translation>Le dossier %1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>Le dossier %1 n’a pas pu être renommé en %2.</translation>
    </message>
    <message>
        <source>Die Undo-Ordner konnten nicht wiederhergestellt werden.</source>
        <translation>Les dossiers d’annulation n’ont pas pu être restaurés.</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Suppression d’un point d’annulation</translation>
    </message>
    <message>
        <source>Der Undo-Punkt wurde nicht gelöscht.</source>
        <translation>Le point d’annulation n’a pas été supprimé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d’annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d’annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponible(s)</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d’annulation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRZoomPanel</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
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
        <translation>Cache de patchs</translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation>Résolution de super-échantillonnage</translation>
    </message>
    <message>
        <source>SRss Aus</source>
        <translation>Désactivé</translation>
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
        <translation>Réglages photographiques</translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation>Surrenforcement de la netteté</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SRga Aus</source>
        <translation>Désactivé</translation>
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
        <translation>Niveau d’anticrénelage gamma</translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation>Réglages de qualité avancés</translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation>Normalisation des couleurs</translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung Video</source>
        <translation>Zoom vidéo prédéfini</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source> 2-fache Kantenlänge</source>
        <translation> 2 x la longueur du côté</translation>
    </message>
    <message>
        <source> 3-fache Kantenlänge</source>
        <translation> 3 x la longueur du côté</translation>
    </message>
    <message>
        <source> 4-fache Kantenlänge</source>
        <translation> 4 x la longueur du côté</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Super Resolution Vorschau berechnen</source>
        <translation>Calculer l’aperçu en super-résolution</translation>
    </message>
    <message>
        <source>SR Breite:</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>SR Höhe:</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 day</source>
        <translation>Cache de patchs : 1 jour</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 hour</source>
        <translation>Cache de patchs : 1 heure</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 minute</source>
        <translation>Cache de patchs : 1 minute</translation>
    </message>
    <message>
        <source>SR PatchCache: 1 second</source>
        <translation>Cache de patchs : 1 seconde</translation>
    </message>
    <message>
        <source>SR PatchCache: 10 minutes</source>
        <translation>Cache de patchs : 10 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 10 seconds</source>
        <translation>Cache de patchs : 10 secondes</translation>
    </message>
    <message>
        <source>SR PatchCache: 15 minutes</source>
        <translation>Cache de patchs : 15 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 2 seconds</source>
        <translation>Cache de patchs : 2 secondes</translation>
    </message>
    <message>
        <source>SR PatchCache: 3 seconds</source>
        <translation>Cache de patchs : 3 secondes</translation>
    </message>
    <message>
        <source>SR PatchCache: 30 minutes</source>
        <translation>Cache de patchs : 30 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 30 seconds</source>
        <translation>Cache de patchs : 30 secondes</translation>
    </message>
    <message>
        <source>SR PatchCache: 5 minutes</source>
        <translation>Cache de patchs : 5 minutes</translation>
    </message>
    <message>
        <source>SR PatchCache: 5 seconds</source>
        <translation>Cache de patchs : 5 secondes</translation>
    </message>
    <message>
        <source>SR PatchCache: Actual Videoframe</source>
        <translation>Cache de patchs : image vidéo actuelle</translation>
    </message>
    <message>
        <source>SR PatchCache: inaktiv</source>
        <translation>Cache de patchs : inactif</translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0b</source>
        <translation>Équilibrée</translation>
    </message>
    <message>
        <source>SR Qualitylevel 2</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>SR Qualitylevel 3</source>
        <translation>Très élevée</translation>
    </message>
    <message>
        <source>SR advancedpreset Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SR advancedpreset high defintion</source>
        <translation>Haute définition</translation>
    </message>
    <message>
        <source>SR advancedpreset natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>SR advancedpreset scharfe Kanten</source>
        <translation>Contours nets</translation>
    </message>
    <message>
        <source>SR fotopreset Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SR fotopreset Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR fotopreset Kristallklar</source>
        <translation>Cristallin</translation>
    </message>
    <message>
        <source>SR fotopreset Naturlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>SR fotopreset Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>SR fotopreset Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte - hohe Schärfe</source>
        <translation>Légers artefacts JPEG, netteté élevée</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte</source>
        <translation>Légers artefacts JPEG</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe</source>
        <translation>Artefacts JPEG moyens, netteté élevée</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte</source>
        <translation>Artefacts JPEG moyens</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte - hohe Schärfe</source>
        <translation>Forts artefacts JPEG, netteté élevée</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte</source>
        <translation>Forts artefacts JPEG</translation>
    </message>
    <message>
        <source>Tooltip SR Advanced ComboBox</source>
        <translation>Préréglage des réglages de qualité avancés.</translation>
    </message>
    <message>
        <source>Tooltip SR Artifacts Slider</source>
        <translation>Supprime les artefacts de compression, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Brightness Slider</source>
        <translation>Luminosité du résultat, de -100 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Color Slider</source>
        <translation>Saturation des couleurs du résultat, de 0 à 200 %.</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm scharf Button</source>
        <translation>Normalisation des couleurs avec transitions nettes.</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm weich Button</source>
        <translation>Normalisation des couleurs avec transitions douces.</translation>
    </message>
    <message>
        <source>Tooltip SR Contour Slider</source>
        <translation>Accentuation des contours, de naturel à net.</translation>
    </message>
    <message>
        <source>Tooltip SR Contrast Slider</source>
        <translation>Renforce les détails fins, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <translation>Rétablit la qualité par défaut.</translation>
    </message>
    <message>
        <source>Tooltip SR Denoise Slider</source>
        <translation>Lissage de l’agrandissement, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation>Hauteur cible en pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation>Largeur cible en pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation>Niveau d’anticrénelage gamma du calcul.</translation>
    </message>
    <message>
        <source>Tooltip SR Grain Slider</source>
        <translation>Ajoute un grain fractal fin, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation>Grain dans l’espace colorimétrique TSL.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation>Grain dans l’espace colorimétrique TSV.</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation>Grain dans l’espace colorimétrique RVB.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <translation>Rétablit les valeurs par défaut du cache de patchs.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <translation>Méthode pour documents : texte et contours nets.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <translation>Méthode pour photos : structures naturelles.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchSoftness Slider</source>
        <translation>Douceur des patchs, de granuleux à doux.</translation>
    </message>
    <message>
        <source>Tooltip SR Precision Slider</source>
        <translation>Précision du calcul, de 50 à 150 %.</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <translation>Niveau de qualité de l’agrandissement : plus élevé est meilleur et plus lent.</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation>Calcule l’agrandissement et ouvre la vue de comparaison.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Inaktiv</source>
        <translation>Netteté locale désactivée.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size1</source>
        <translation>Netteté locale avec un petit rayon.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size2</source>
        <translation>Netteté locale avec un rayon moyen.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size3</source>
        <translation>Netteté locale avec un grand rayon.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation>Surrenforcement de la netteté fin.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation>Surrenforcement de la netteté élevé.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation>Surrenforcement de la netteté désactivé.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Slider</source>
        <translation>Netteté du résultat, de 0 à 100 %.</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation>Super-échantillonnage : plus d’échantillons par pixel, plus précis et plus lent.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <translation>Préréglage photographique pour artefacts, netteté et couleur.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <translation>Préréglage de zoom pour les vidéos.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation>Facteur d’agrandissement en pour cent, de 1 à 3000 %.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <translation>Rétablit les valeurs de zoom par défaut.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeHD Button</source>
        <translation>Taille cible HD : 1920 x 1080 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD Button</source>
        <translation>Taille cible UHD : 3840 x 2160 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD2 Button</source>
        <translation>Taille cible 8K : 7680 x 4320 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSizeUHD3 Button</source>
        <translation>Taille cible 16K : 15360 x 8640 pixels.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Video Combobox</source>
        <translation>Durée de validité du cache de patchs d’une vidéo.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <translation>Petit cache de patchs : demande moins de mémoire.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <translation>Grand cache de patchs : trouve plus de correspondances, demande plus de mémoire.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.00 Button</source>
        <translation>Précision du cache de patchs : 1,00 (la plus exacte).</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.25 Button</source>
        <translation>Précision du cache de patchs : 1,25.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.50 Button</source>
        <translation>Précision du cache de patchs : 1,50.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 2.00 Button</source>
        <translation>Précision du cache de patchs : 2,00.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 3.00 Button</source>
        <translation>Précision du cache de patchs : 3,00 (la plus rapide).</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>naturel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>granuleux</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul du débruitage</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n’a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n’a pas la résolution correspondante</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Compresse la plage tonale par la luminance en conservant les couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Compresse la plage tonale de chaque canal de couleur séparément.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Tonemapping en plusieurs passes avec un contraste accentué.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Tonemapping en plusieurs passes avec une brillance douce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Supprime tous les masques définis avant cet effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limite les effets suivants aux zones détaillées de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limite les effets suivants selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limite les effets suivants aux couleurs saturées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limite les effets suivants à une teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limite les effets suivants aux hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limite les effets suivants aux ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limite les effets suivants aux parties rouges de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limite les effets suivants aux parties vertes de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limite les effets suivants aux parties bleues de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limite les effets suivants à une plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limite les effets suivants par une courbe de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limite les effets suivants aux tons moyens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limite les effets suivants aux zones calmes sans détails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Limite les effets suivants aux tons chair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime les nuages de bruit coloré.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Supprime les bandes et les paliers dans les dégradés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Supprime le bruit de luminosité en conservant les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Accentue finement les canaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentue finement la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Réduit le flou dû au bougé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Réduit le flou dû au bougé dans chaque canal de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet et en coussinet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait pivoter et tourbillonner l&apos;image autour d&apos;un centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissout l&apos;image en pixels dispersés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en gris avec un poids pour chaque teinte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Éclaircit dynamiquement les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Définit manuellement le point noir et le point blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Modifie l&apos;exposition en diaphragmes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Équilibre les ombres et les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Réduit la brume et le brouillard.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Récupère les détails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Renforce le contraste de la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Définit les points noir et blanc d&apos;après l&apos;histogramme.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Règle la luminosité, le contraste et le gamma.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Ajuste séparément les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Donne à l&apos;image un contraste doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Accentue les détails en douceur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Renforce le contraste autour de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Modifie la luminosité par une courbe de gradation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées sur les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Équilibre automatiquement les canaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Règle le point noir, le gamma et le point blanc de chaque canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Renforce les couleurs faibles et ménage les tons chair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Renforce ou réduit l&apos;intensité de toutes les couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l&apos;image plus chaude ou plus froide.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Modifie chaque canal de couleur par sa propre courbe.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tonemapping constance des couleurs</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tonemapping Retinex</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Tonemapping itératif contraste</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Tonemapping itératif brillance</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - détails</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - luminance</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - saturation</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - teinte</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - hautes lumières</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - ombres</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque - part de rouge</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque - part de vert</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque - part de bleu</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - min/max</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - gradation</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque - tons moyens</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque - hors détails</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Masque - dégradé</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Masque - vignette</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Masque - tons chair</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Masque - protéger les tons chair</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Masque - couleurs du ciel</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Masque - vert organique</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Débruitage nuages de couleur</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Débruitage (bandes)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Netteté chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté luminance (HD)</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Réduire le flou de bougé (couleur)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>_Ajouter une microstructure</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain analogique</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Grain fractal (TSV)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Grain fractal (TSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Grain analogique (TSV)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Grain analogique (TSL)</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Régler l&apos;exposition</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumières/ombres</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>Transformation RVB (auto)</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (intelligente)</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Gradation par canal de couleur</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Taille du voisinage moyenné.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Force de la compression tonale.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des lumières</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Force avec laquelle les zones claires sont atténuées.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Accentuation des grandes structures.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Accentuation des structures fines.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Courbe qui définit à quelle luminosité le mappage tonal agit.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mode de fusion et opacité avec lesquels l&apos;effet est appliqué à l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limite l&apos;effet aux zones dessinées.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Nombre d&apos;échelles utilisées.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>tooltip Maske Stärke</source>
        <translation>Force du masque.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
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
        <translation>Lisse les bords du masque.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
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
        <translation>Lie le masque à la luminosité de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Affiche le masque sur l&apos;image.</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Maske Kurve</source>
        <translation>Douceur ou dureté de la transition du masque.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Maske Toleranz</source>
        <translation>Écart de couleur toléré pour être encore sélectionné.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Couleur sélectionnée par le masque.</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>Limite inférieure</translation>
    </message>
    <message>
        <source>tooltip Maske untere Grenze</source>
        <translation>Luminosité la plus basse sélectionnée.</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>Limite supérieure</translation>
    </message>
    <message>
        <source>tooltip Maske obere Grenze</source>
        <translation>Luminosité la plus élevée sélectionnée.</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>tooltip Maske Gradation</source>
        <translation>Courbe qui transforme la luminosité en masque.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Maske Breite</source>
        <translation>Largeur de la transition le long de la ligne.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Ligne le long de laquelle le masque s&apos;étend.</translation>
    </message>
    <message>
        <source>tooltip Maske Radius</source>
        <translation>Rayon du vignetage.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Centre de l&apos;effet.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation>Hauteur de l&apos;horizon dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Farbwolken Radius</source>
        <translation>Taille des nuages de couleur supprimés.</translation>
    </message>
    <message>
        <source>tooltip Farbwolken Stärke</source>
        <translation>Force du lissage des nuages de couleur.</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Courbe qui définit à quelle luminosité l&apos;effet agit.</translation>
    </message>
    <message>
        <source>tooltip Banding Radius</source>
        <translation>Taille du voisinage moyenné.</translation>
    </message>
    <message>
        <source>tooltip Banding Intensität</source>
        <translation>Force du lissage des paliers dans les zones unies.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip HD Schärfe</source>
        <translation>Douceur avec laquelle le bruit est supprimé.</translation>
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
        <translation>Une qualité plus élevée compare des voisinages plus grands et prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip HD Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Flou de bougé</translation>
    </message>
    <message>
        <source>tooltip Verwacklung</source>
        <translation>Plus grande longueur de bougé corrigée.</translation>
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
        <translation>Signal à partir duquel le mouvement est estimé.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Stärke</source>
        <translation>Force de l&apos;accentuation.</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Feinheit</source>
        <translation>Espacement des étapes de l&apos;estimation.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Qualität</source>
        <translation>Précision du mouvement estimé.</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Artefakte</source>
        <translation>Supprime les artefacts de l&apos;accentuation.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>tooltip Verwacklung Rauschreduktion</source>
        <translation>Supprime le bruit amplifié.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>tooltip Linse Stärke</source>
        <translation>Corrige la distorsion en barillet ou en coussinet.</translation>
    </message>
    <message>
        <source>tooltip Linse Position</source>
        <translation>Centre optique de l&apos;objectif dans l&apos;image.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Drehung Winkel</source>
        <translation>Angle de rotation de l&apos;image autour du centre.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>tooltip Drehung Twist</source>
        <translation>Tord l&apos;image d&apos;autant plus qu&apos;on s&apos;éloigne du centre.</translation>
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
        <translation>x2</translation>
    </message>
    <message>
        <source>tooltip Drehung Zoom</source>
        <translation>Agrandit l&apos;image pour éviter les coins vides.</translation>
    </message>
    <message>
        <source>tooltip Drehung Zentrum</source>
        <translation>Point autour duquel l&apos;image tourne.</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Radius</source>
        <translation>Distance à laquelle les pixels sont dispersés.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Zufall</source>
        <translation>Modifie le motif aléatoire de dispersion.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip Aufloesen Glättung</source>
        <translation>Part du pixel d&apos;origine dans le résultat.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Graustufen Rotanteil</source>
        <translation>Luminosité des tons rouges dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>tooltip Graustufen Gelbanteil</source>
        <translation>Luminosité des tons jaunes dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>tooltip Graustufen Grünanteil</source>
        <translation>Luminosité des tons verts dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>tooltip Graustufen Cyananteil</source>
        <translation>Luminosité des tons cyan dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>tooltip Graustufen Blauanteil</source>
        <translation>Luminosité des tons bleus dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>tooltip Graustufen Violettanteil</source>
        <translation>Luminosité des tons violets dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>tooltip Dynamik Intensität</source>
        <translation>Éclaircit les zones sombres ou assombrit les zones claires.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip Dynamik Kompression</source>
        <translation>Comprime la plage de luminosité.</translation>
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
        <translation>Choisit la texture de structure.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Grau</source>
        <translation>Force de la structure dans les tons gris.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Rot</source>
        <translation>Force de la structure dans les tons rouges.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Gelb</source>
        <translation>Force de la structure dans les tons jaunes.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Grün</source>
        <translation>Force de la structure dans les tons verts.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Cyan</source>
        <translation>Force de la structure dans les tons cyan.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Blau</source>
        <translation>Force de la structure dans les tons bleus.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Mikrostruktur Lila</source>
        <translation>Force de la structure dans les tons violets.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Korn Körnung</source>
        <translation>Force du grain.</translation>
    </message>
    <message>
        <source>tooltip Korn Glättung</source>
        <translation>Lisse le grain en taches plus grandes.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip Korn ISO</source>
        <translation>Force du grain, comme avec un film plus sensible.</translation>
    </message>
    <message>
        <source>tooltip Korn Zufall</source>
        <translation>Modifie le motif aléatoire du grain.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>nombreux</translation>
    </message>
    <message>
        <source>tooltip Korn Iterationen</source>
        <translation>Nombre de niveaux de grain superposés.</translation>
    </message>
    <message>
        <source>idx18</source>
        <translation>idx18</translation>
    </message>
    <message>
        <source>tooltip Korn Typ</source>
        <translation>Choisit la texture du grain.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>tooltip Korn Größe</source>
        <translation>Taille des tampons de grain.</translation>
    </message>
    <message>
        <source>tooltip Korn Farbton</source>
        <translation>Couleur qui teinte le grain.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Luminosité qui devient noire.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Luminosité qui devient blanche.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Correction d&apos;exposition en indices de lumination.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Réglage fin de l&apos;exposition.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip Normalisieren Schatten</source>
        <translation>Équilibre les zones sombres.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Normalisieren Lichter</source>
        <translation>Équilibre les zones claires.</translation>
    </message>
    <message>
        <source>tooltip Nebel Stärke</source>
        <translation>Force avec laquelle la brume est supprimée.</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Stärke</source>
        <translation>Force de récupération des hautes lumières brûlées.</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Glättung</source>
        <translation>Lissage de la carte de luminosité.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Spitzlichter Kontrast</source>
        <translation>Contraste de la carte de luminosité.</translation>
    </message>
    <message>
        <source>tooltip Kontrast Stärke</source>
        <translation>Force du renforcement du contraste.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>tooltip Kontrast Details</source>
        <translation>Taille des détails dont le contraste est renforcé.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Kontrast Helligkeit</source>
        <translation>Décale la luminosité du résultat.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Écartement des points noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Rend l&apos;image plus claire ou plus sombre.</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Augmente ou réduit le contraste.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Éclaircit ou assombrit les tons moyens.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Luminosité au-delà de laquelle les hautes lumières sont écrêtées.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Luminosité en dessous de laquelle les ombres sont écrêtées.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Éclaircit ou assombrit les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Éclaircit ou assombrit les ombres.</translation>
    </message>
    <message>
        <source>tooltip Weich Glättung</source>
        <translation>Taille du voisinage lissé.</translation>
    </message>
    <message>
        <source>tooltip Weich Stärke</source>
        <translation>Force du contraste doux.</translation>
    </message>
    <message>
        <source>tooltip Weich Details</source>
        <translation>Force des détails doux.</translation>
    </message>
    <message>
        <source>tooltip Lokaler Kontrast Radius</source>
        <translation>Taille du voisinage pour le contraste local.</translation>
    </message>
    <message>
        <source>tooltip Lokaler Kontrast Stärke</source>
        <translation>Augmente ou réduit le contraste local.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Courbe qui associe à chaque luminosité une nouvelle valeur.</translation>
    </message>
    <message>
        <source>tooltip Aberration Radius</source>
        <translation>Taille du voisinage où les franges colorées sont recherchées.</translation>
    </message>
    <message>
        <source>tooltip Aberration Schärfe</source>
        <translation>Force avec laquelle les franges colorées sont désaturées.</translation>
    </message>
    <message>
        <source>tooltip RGB Helligkeit</source>
        <translation>Luminosité visée par le réglage automatique.</translation>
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
        <translation>Précision du réglage automatique.</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>tooltip RGB Schwarzpunkt</source>
        <translation>Valeur du canal qui devient noire.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip RGB Gamma</source>
        <translation>Éclaircit ou assombrit les tons moyens du canal.</translation>
    </message>
    <message>
        <source>tooltip RGB Weißpunkt</source>
        <translation>Valeur du canal qui devient blanche.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Renforce davantage les couleurs ternes que les couleurs vives.</translation>
    </message>
    <message>
        <source>tooltip Farbleuchtkraft Stärke</source>
        <translation>Intensité de l&apos;éclat des couleurs.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Température de couleur à laquelle l&apos;image est équilibrée.</translation>
    </message>
    <message>
        <source>tooltip Kanal Rot</source>
        <translation>Courbe de gradation du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip Kanal Grün</source>
        <translation>Courbe de gradation du canal vert.</translation>
    </message>
    <message>
        <source>tooltip Kanal Blau</source>
        <translation>Courbe de gradation du canal bleu.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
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
        <translation>Heure de la journée dont la lumière est recréée.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Glättung</source>
        <translation>Lisse l&apos;image et le champ de directions avant la lueur.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>tooltip Kirlian Länge</source>
        <translation>Longueur des traînées.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>tooltip Kirlian Leuchten</source>
        <translation>Luminosité des traînées.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip Kirlian Original</source>
        <translation>Part de l&apos;image lissée dans le résultat.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>tooltip Kirlian Basis</source>
        <translation>Sens dans lequel les traînées suivent la pente de luminosité.</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohésion</translation>
    </message>
    <message>
        <source>tooltip Kirlian Kohäsion</source>
        <translation>Force avec laquelle les traînées se courbent avec la pente.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>calme</translation>
    </message>
    <message>
        <source>tooltip Kirlian Unruhe</source>
        <translation>Errance aléatoire des traînées.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Farbton</source>
        <translation>Couleur vers laquelle les traînées s&apos;estompent.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Coins</translation>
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
        <translation>Nombre de segments en miroir.</translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Tord le motif d&apos;autant plus qu&apos;on s&apos;éloigne du centre.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Agrandit l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Kontrast</source>
        <translation>Renforce le contraste du motif.</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Intensität</source>
        <translation>Opacité du reflet.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Winkel</source>
        <translation>Écrasement vertical du reflet.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>tooltip Spiegelung Brechung</source>
        <translation>Force des ondulations sur le reflet.</translation>
    </message>
    <message>
        <source>Spiegelachse</source>
        <translation>Axe du miroir</translation>
    </message>
    <message>
        <source>tooltip Spiegelachse</source>
        <translation>Position de l&apos;axe du miroir dans l&apos;image.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>tooltip Sterne Dichte</source>
        <translation>Nombre d&apos;étoiles.</translation>
    </message>
    <message>
        <source>tooltip Sterne Größe</source>
        <translation>Taille des étoiles.</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Précision du ciel</translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation>Précision avec laquelle un pixel doit correspondre à la couleur du ciel.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Couleur du ciel où apparaissent les étoiles.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>tooltip Welle Frequenz</source>
        <translation>Nombre de vagues sur l&apos;image.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>tooltip Welle Amplitude</source>
        <translation>Hauteur des vagues.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflet des vagues</translation>
    </message>
    <message>
        <source>tooltip Wellenreflektion</source>
        <translation>Courbe qui façonne la luminosité des vagues.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klar</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Linsen korrigieren</source>
        <translation>Corriger la distorsion</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Accentuer la structure</translation>
    </message>
    <message>
        <source>Innenraum ausgleichen</source>
        <translation>Équilibrer l&apos;intérieur</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Moderne froid</translation>
    </message>
    <message>
        <source>HDR-Fassade</source>
        <translation>Façade HDR</translation>
    </message>
    <message>
        <source>Farbsäume entfernen</source>
        <translation>Supprimer les franges colorées</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Aufgelöst</source>
        <translation>Dissous</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Supprimer la brume</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation>Heure bleue</translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation>Ciel dramatique</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Vert intense</translation>
    </message>
    <message>
        <source>Weites Panorama</source>
        <translation>Vaste panorama</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Noir et blanc, filtre rouge</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Selen kalt</source>
        <translation>Sélénium froid</translation>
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
        <translation>Noir et blanc dramatique</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Natürlich hell</source>
        <translation>Naturel lumineux</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Lumière chaude</translation>
    </message>
    <message>
        <source>Kühle Frische</source>
        <translation>Fraîcheur froide</translation>
    </message>
    <message>
        <source>Klare Details</source>
        <translation>Détails nets</translation>
    </message>
    <message>
        <source>Video entrauschen</source>
        <translation>Débruiter la vidéo</translation>
    </message>
    <message>
        <source>Video schärfen</source>
        <translation>Accentuer la vidéo</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Porträt weich</source>
        <translation>Portrait doux</translation>
    </message>
    <message>
        <source>Farbrausch</source>
        <translation>Ivresse de couleurs</translation>
    </message>
    <message>
        <source>HDR-Grunge</source>
        <translation>HDR grunge</translation>
    </message>
    <message>
        <source>Retinex-Leuchten</source>
        <translation>Éclat Retinex</translation>
    </message>
    <message>
        <source>Falschfarben</source>
        <translation>Fausses couleurs</translation>
    </message>
    <message>
        <source>Solarisiert</source>
        <translation>Solarisé</translation>
    </message>
    <message>
        <source>Pop-Farben</source>
        <translation>Couleurs pop</translation>
    </message>
    <message>
        <source>Orange und Petrol</source>
        <translation>Orange et bleu canard</translation>
    </message>
    <message>
        <source>Scherenschnitt</source>
        <translation>Silhouette découpée</translation>
    </message>
    <message>
        <source>Nebelmorgen</source>
        <translation>Matin brumeux</translation>
    </message>
    <message>
        <source>Herbstfarben</source>
        <translation>Couleurs d&apos;automne</translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter</source>
        <translation>Noir et blanc, filtre vert</translation>
    </message>
    <message>
        <source>Traumschleier</source>
        <translation>Voile de rêve</translation>
    </message>
    <message>
        <source>Tag zu Nacht</source>
        <translation>Nuit américaine</translation>
    </message>
    <message>
        <source>Farbnegativ</source>
        <translation>Négatif couleur</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>Dezent</source>
        <translation>Discret</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>klar Kontrast</source>
        <translation>net contraste</translation>
    </message>
    <message>
        <source>Verzeichnung Objektiv gerade</source>
        <translation>distorsion objectif droit</translation>
    </message>
    <message>
        <source>Drehung Horizont gerade</source>
        <translation>rotation horizon droit</translation>
    </message>
    <message>
        <source>Struktur Details Fassade</source>
        <translation>structure détails façade</translation>
    </message>
    <message>
        <source>Innenraum Schatten Fenster</source>
        <translation>intérieur ombres fenêtres</translation>
    </message>
    <message>
        <source>modern kühl Beton</source>
        <translation>moderne froid béton</translation>
    </message>
    <message>
        <source>HDR Fassade Kontrast</source>
        <translation>HDR façade contraste</translation>
    </message>
    <message>
        <source>Farbsäume Objektiv scharf</source>
        <translation>franges colorées objectif net</translation>
    </message>
    <message>
        <source>Pastell weich hell</source>
        <translation>pastel doux lumineux</translation>
    </message>
    <message>
        <source>aufgelöst gestreut Flecken</source>
        <translation>dissous dispersé taches</translation>
    </message>
    <message>
        <source>Vintage alt verblasst Film</source>
        <translation>vintage ancien délavé film</translation>
    </message>
    <message>
        <source>Cross Entwicklung Film Farben</source>
        <translation>traitement croisé film couleurs</translation>
    </message>
    <message>
        <source>Strudel Drehung verzerrt</source>
        <translation>tourbillon torsion déformé</translation>
    </message>
    <message>
        <source>Landschaft satt</source>
        <translation>paysage riche</translation>
    </message>
    <message>
        <source>Dunst Nebel klar</source>
        <translation>brume brouillard clair</translation>
    </message>
    <message>
        <source>Abend golden warm</source>
        <translation>soir doré chaud</translation>
    </message>
    <message>
        <source>Dämmerung blau kühl</source>
        <translation>crépuscule bleu froid</translation>
    </message>
    <message>
        <source>Himmel Wolken Drama</source>
        <translation>ciel nuages drame</translation>
    </message>
    <message>
        <source>Grün Natur Frühling</source>
        <translation>vert nature printemps</translation>
    </message>
    <message>
        <source>Panorama Tiefe weich</source>
        <translation>panorama profondeur doux</translation>
    </message>
    <message>
        <source>Schwarzweiß neutral</source>
        <translation>noir et blanc neutre</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter Himmel dunkel</source>
        <translation>noir et blanc filtre rouge ciel sombre</translation>
    </message>
    <message>
        <source>Sepia braun getönt alt</source>
        <translation>sépia brun viré ancien</translation>
    </message>
    <message>
        <source>Selen kühl getönt</source>
        <translation>sélénium viré froid</translation>
    </message>
    <message>
        <source>Cyanotypie blau Edeldruck</source>
        <translation>cyanotype bleu tirage ancien</translation>
    </message>
    <message>
        <source>hell High Key Schwarzweiß</source>
        <translation>lumineux high key noir et blanc</translation>
    </message>
    <message>
        <source>dunkel Low Key Schwarzweiß</source>
        <translation>sombre low key noir et blanc</translation>
    </message>
    <message>
        <source>Schwarzweiß HDR Drama</source>
        <translation>noir et blanc HDR drame</translation>
    </message>
    <message>
        <source>natürlich ausgewogen</source>
        <translation>naturel équilibré</translation>
    </message>
    <message>
        <source>hell Schatten aufhellen</source>
        <translation>lumineux éclaircir les ombres</translation>
    </message>
    <message>
        <source>warm Sonne Farbtemperatur</source>
        <translation>chaud soleil température de couleur</translation>
    </message>
    <message>
        <source>kühl frisch Farbtemperatur</source>
        <translation>froid frais température de couleur</translation>
    </message>
    <message>
        <source>Details Schärfe Mikrokontrast</source>
        <translation>détails netteté microcontraste</translation>
    </message>
    <message>
        <source>Video Rauschen Entrauschen</source>
        <translation>vidéo bruit débruitage</translation>
    </message>
    <message>
        <source>Video Schärfe Details</source>
        <translation>vidéo netteté détails</translation>
    </message>
    <message>
        <source>Lichter Überbelichtung retten</source>
        <translation>hautes lumières surexposition récupérer</translation>
    </message>
    <message>
        <source>Porträt Haut weich</source>
        <translation>portrait peau doux</translation>
    </message>
    <message>
        <source>Farben intensiv bunt</source>
        <translation>couleurs intenses vives</translation>
    </message>
    <message>
        <source>HDR Grunge Details</source>
        <translation>HDR grunge détails</translation>
    </message>
    <message>
        <source>Retinex Leuchten Farben</source>
        <translation>Retinex éclat couleurs</translation>
    </message>
    <message>
        <source>Falschfarben Kanäle vertauscht</source>
        <translation>fausses couleurs canaux permutés</translation>
    </message>
    <message>
        <source>Solarisation Kurve invertiert</source>
        <translation>solarisation courbe inversée</translation>
    </message>
    <message>
        <source>Pop Plakat grell</source>
        <translation>pop affiche criard</translation>
    </message>
    <message>
        <source>Orange Petrol Kino</source>
        <translation>orange bleu canard cinéma</translation>
    </message>
    <message>
        <source>Scherenschnitt Silhouette grafisch</source>
        <translation>silhouette découpée graphique</translation>
    </message>
    <message>
        <source>Nebel Morgen Dunst</source>
        <translation>brouillard matin brume</translation>
    </message>
    <message>
        <source>Herbst Laub orange</source>
        <translation>automne feuillage orange</translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter weich</source>
        <translation>noir et blanc filtre vert doux</translation>
    </message>
    <message>
        <source>Traum Schleier weich hell</source>
        <translation>rêve voile doux lumineux</translation>
    </message>
    <message>
        <source>Nacht Mondlicht blau</source>
        <translation>nuit clair de lune bleu</translation>
    </message>
    <message>
        <source>Negativ invertiert Farben</source>
        <translation>négatif inversé couleurs</translation>
    </message>
    <message>
        <source>Fischauge gewölbt Linse</source>
        <translation>fisheye bombé objectif</translation>
    </message>
    <message>
        <source>dezent mild</source>
        <translation>discret doux</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>kein Ordner, sondern eine Verknüpfung oder Datei</source>
        <translation>pas un dossier mais un lien ou un fichier</translation>
    </message>
    <message>
        <source>kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)</source>
        <translation>pas un dossier privé de cet utilisateur (autre propriétaire ou autres droits)</translation>
    </message>
    <message>
        <source>jemand anderes hat den Ordner übernommen, sobald er angelegt war</source>
        <translation>quelqu’un d’autre s’est emparé du dossier dès sa création</translation>
    </message>
    <message>
        <source>gehört einem anderen Benutzer</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin Einträge umbenennen und löschen</source>
        <translation>d&apos;autres utilisateurs peuvent y renommer et supprimer des entrées</translation>
    </message>
    <message>
        <source>eine laufende Instanz hält die Sperre, ist aber nicht zu erreichen</source>
        <translation>une instance en cours détient le verrou mais ne peut pas être jointe</translation>
    </message>
    <message>
        <source>ein Ordner dieses Benutzers, der anderen offen steht und nicht nur Dateien von Quorvel enthält</source>
        <translation>un dossier de cet utilisateur, ouvert aux autres, qui contient autre chose que les fichiers de Quorvel</translation>
    </message>
    <message>
        <source>eine Verknüpfung zu einem Ordner, in dem andere Benutzer schreiben dürfen</source>
        <translation>un lien vers un dossier dans lequel d&apos;autres utilisateurs peuvent écrire</translation>
    </message>
    <message>
        <source>enthält Einträge anderer Benutzer</source>
        <translation>contient des entrées d&apos;autres utilisateurs</translation>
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
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l’image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation>Calcul de la super-résolution</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d’annulation</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Conversion de la vidéo en séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Contrôle de netteté de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Test de signification</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Suppression des images non significatives...</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Quorvel braucht mindestens %1 offene Dateien und darf nur %2 öffnen (ulimit -n): es startet nicht.</source>
        <translation>Quorvel a besoin d&apos;au moins %1 fichiers ouverts et ne peut en ouvrir que %2 (ulimit -n) : il ne démarre pas.</translation>
    </message>
    <message>
        <source>Quorvel braucht mindestens %1 MiB Adressraum und darf nur %2 MiB belegen (ulimit -v): es startet nicht.</source>
        <translation>Quorvel a besoin d&apos;au moins %1 Mio d&apos;espace d&apos;adressage et ne peut en utiliser que %2 Mio (ulimit -v) : il ne démarre pas.</translation>
    </message>
    <message>
        <source>Quorvel bekommt nicht genug Arbeitsspeicher und beendet sich.</source>
        <translation>Quorvel n&apos;obtient pas assez de mémoire et s&apos;arrête.</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Quorvel öffnet diese Namen nicht, da sie sich nicht genau so weitergeben lassen, wie sie geschrieben sind:</source>
        <translation>Quorvel n&apos;ouvre pas ces noms, car ils ne peuvent pas être transmis exactement tels qu&apos;ils sont écrits :</translation>
    </message>
    <message>
        <source>Seine Bytes sind kein UTF-8-Text; als Text gelesen, nennt er eine andere Datei.</source>
        <translation>Ses octets ne sont pas du texte UTF-8 ; lu comme du texte, il désigne un autre fichier.</translation>
    </message>
    <message>
        <source>Der Ordner, in dem das Programm gestartet wurde, ist nicht mehr erreichbar.</source>
        <translation>Le dossier dans lequel le programme a été lancé n&apos;est plus accessible.</translation>
    </message>
    <message>
        <source>Dieser Name lässt sich nicht genau so weitergeben, wie er geschrieben ist: Seine Bytes sind kein UTF-8-Text, und als Text gelesen nennt er eine andere Datei: %1</source>
        <translation>Ce nom ne peut pas être transmis tel qu&apos;il est écrit : ses octets ne sont pas du texte UTF-8, et lu comme du texte, il désignerait un autre fichier : %1</translation>
    </message>
    <message>
        <source>Dieser relative Name lässt sich nicht vervollständigen: Der Ordner, in dem das Programm gestartet wurde, ist fort, über seinen Namen nicht erreichbar oder hat einen Namen, der kein UTF-8-Text ist: %1</source>
        <translation>Ce nom relatif ne peut pas être rendu absolu : le dossier dans lequel le programme a été lancé n&apos;existe plus, n&apos;est pas accessible par son nom ou porte un nom qui n&apos;est pas du texte UTF-8 : %1</translation>
    </message>
    <message>
        <source>Es wurde nichts geöffnet.</source>
        <translation>Rien n&apos;a été ouvert.</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Vidéos chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultats enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image transmis à des programmes externes</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images individuelles chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Vidéos chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus exigeant (en secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Page d’accueil web visitée</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre « À propos » affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d’expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d’expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d’expositions pivotée vers la gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d’expositions pivotée vers la droite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Vorgang nicht erlaubt</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Kein Ordner</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Ist ein Ordner</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Zu viele Ebenen von Verknüpfungen</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Auf dem Gerät ist kein Platz mehr frei</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist überschritten</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Das Dateisystem ist nur lesbar</source>
        <translation>Système de fichiers accessible en lecture seule</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien im System</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Es ist nicht genug Speicher frei</source>
        <translation>Impossible d&apos;allouer de la mémoire</translation>
    </message>
    <message>
        <source>Das Gerät oder die Ressource ist belegt</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Die Programmdatei wird gerade benutzt</source>
        <translation>Fichier exécutable en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Verknüpfung über Gerätegrenzen hinweg</source>
        <translation>Lien entre périphériques différents non valable</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer</source>
        <translation>Dossier non vide</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Argument non valable</translation>
    </message>
    <message>
        <source>Die Ressource ist zur Zeit nicht verfügbar</source>
        <translation>Ressource temporairement non disponible</translation>
    </message>
    <message>
        <source>Ungültiger Dateideskriptor</source>
        <translation>Mauvais descripteur de fichier</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Die Gegenseite hat die Verbindung geschlossen</source>
        <translation>Relais brisé (pipe)</translation>
    </message>
    <message>
        <source>Verbindung verweigert</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Die Adresse wird bereits verwendet</source>
        <translation>Adresse déjà utilisée</translation>
    </message>
    <message>
        <source>Die Wartezeit für die Verbindung ist abgelaufen</source>
        <translation>Délai d&apos;attente de la connexion dépassé</translation>
    </message>
    <message>
        <source>Unterbrochener Systemaufruf</source>
        <translation>Appel système interrompu</translation>
    </message>
    <message>
        <source>Kein solches Gerät und keine solche Adresse</source>
        <translation>Aucun périphérique ou adresse de ce type</translation>
    </message>
    <message>
        <source>Kein solches Gerät</source>
        <translation>Aucun périphérique de ce type</translation>
    </message>
    <message>
        <source>Veralteter Dateizugriff</source>
        <translation>Descripteur de fichier périmé</translation>
    </message>
    <message>
        <source>Der Wert ist zu groß für den Datentyp</source>
        <translation>Valeur trop grande pour le type de données défini</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorvel Kaltrin Projektdatei</source>
        <translation>Fichier de projet Quorvel Kaltrin</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer tous jusqu&apos;à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tous les filtres</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>en haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>en bas de la liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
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
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
</context>
</TS>
