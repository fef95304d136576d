<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Quorvel 1.16</translation>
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
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s'est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s'est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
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
        <translation>Limite les effets suivants aux zones détaillées de l'image.</translation>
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
        <translation>Limite les effets suivants aux parties rouges de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limite les effets suivants aux parties vertes de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limite les effets suivants aux parties bleues de l'image.</translation>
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
        <translation>Fait pivoter et tourbillonner l'image autour d'un centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissout l'image en pixels dispersés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l'image en gris avec un poids pour chaque teinte.</translation>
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
        <translation>Modifie l'exposition en diaphragmes.</translation>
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
        <translation>Définit les points noir et blanc d'après l'histogramme.</translation>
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
        <translation>Donne à l'image un contraste doux.</translation>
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
        <translation>Renforce ou réduit l'intensité de toutes les couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l'image plus chaude ou plus froide.</translation>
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
        <translation>Correction d'objectif</translation>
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
        <translation>Régler l'exposition</translation>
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
        <translation>Corriger l'aberration chromatique</translation>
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
        <translation>Mode de fusion et opacité avec lesquels l'effet est appliqué à l'image.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limite l'effet aux zones dessinées.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Nombre d'échelles utilisées.</translation>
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
        <translation>Lie le masque à la luminosité de l'image.</translation>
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
        <translation>Affiche le masque sur l'image.</translation>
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
        <translation>Ligne le long de laquelle le masque s'étend.</translation>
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
        <translation>Centre de l'effet.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation>Hauteur de l'horizon dans l'image.</translation>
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
        <translation>Courbe qui définit à quelle luminosité l'effet agit.</translation>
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
        <translation>Force de l'effet.</translation>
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
        <translation>Force de l'accentuation.</translation>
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
        <translation>Espacement des étapes de l'estimation.</translation>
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
        <translation>Supprime les artefacts de l'accentuation.</translation>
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
        <translation>Centre optique de l'objectif dans l'image.</translation>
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
        <translation>Angle de rotation de l'image autour du centre.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>tooltip Drehung Twist</source>
        <translation>Tord l'image d'autant plus qu'on s'éloigne du centre.</translation>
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
        <translation>Agrandit l'image pour éviter les coins vides.</translation>
    </message>
    <message>
        <source>tooltip Drehung Zentrum</source>
        <translation>Point autour duquel l'image tourne.</translation>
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
        <translation>Part du pixel d'origine dans le résultat.</translation>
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
        <translation>Luminosité des tons rouges dans l'image en gris.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>tooltip Graustufen Gelbanteil</source>
        <translation>Luminosité des tons jaunes dans l'image en gris.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>tooltip Graustufen Grünanteil</source>
        <translation>Luminosité des tons verts dans l'image en gris.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>tooltip Graustufen Cyananteil</source>
        <translation>Luminosité des tons cyan dans l'image en gris.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>tooltip Graustufen Blauanteil</source>
        <translation>Luminosité des tons bleus dans l'image en gris.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>tooltip Graustufen Violettanteil</source>
        <translation>Luminosité des tons violets dans l'image en gris.</translation>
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
        <translation>Correction d'exposition en indices de lumination.</translation>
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
        <translation>Réglage fin de l'exposition.</translation>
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
        <translation>Rend l'image plus claire ou plus sombre.</translation>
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
        <translation>Intensité de l'éclat des couleurs.</translation>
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
        <translation>Température de couleur à laquelle l'image est équilibrée.</translation>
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
        <translation>Lisse l'image et le champ de directions avant la lueur.</translation>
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
        <translation>Part de l'image lissée dans le résultat.</translation>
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
        <translation>Couleur vers laquelle les traînées s'estompent.</translation>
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
        <translation>Tord le motif d'autant plus qu'on s'éloigne du centre.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Agrandit l'image.</translation>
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
        <translation>Position de l'axe du miroir dans l'image.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>tooltip Sterne Dichte</source>
        <translation>Nombre d'étoiles.</translation>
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
        <translation>Nombre de vagues sur l'image.</translation>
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
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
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
        <translation>Filtres d'exposition</translation>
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
        <translation>Activer tous jusqu'à celui-ci</translation>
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
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Image trop grande</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Die Datei kann nicht gelesen werden:</source>
        <translation>Impossible de lire le fichier :</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
</context>
</TS>
