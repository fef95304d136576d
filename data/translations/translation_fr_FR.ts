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
</context>
</TS>
