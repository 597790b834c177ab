<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Core</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>You must add a search path.</source>
        <translation>Vous devez ajouter un chemin de recherche.</translation>
    </message>
    <message>
        <source> Found %1 files in %2 directories...</source>
        <translation> %1 fichiers trouvés dans %2 dossiers...</translation>
    </message>
    <message>
        <source> Found %1 files in %2 directories</source>
        <translation> %1 fichiers trouvés dans %2 dossiers</translation>
    </message>
    <message>
        <source> Reading File Sizes...</source>
        <translation> Lecture des tailles de fichiers...</translation>
    </message>
    <message>
        <source> Reading File Sizes: File %1 of %2</source>
        <translation> Lecture des tailles de fichiers : fichier %1 sur %2</translation>
    </message>
    <message>
        <source> Searching For Duplicates: %1 of %2</source>
        <translation> Recherche des doublons : %1 sur %2</translation>
    </message>
    <message>
        <source> Duplicate Files: %1, Wasted Space: %2, Unaccessable: %3, Total Files: %4, Total Directories: %5</source>
        <translation> Doublons : %1, espace perdu : %2, inaccessibles : %3, total des fichiers : %4, total des dossiers : %5</translation>
    </message>
    <message>
        <source> Duplicate Files: %1, Wasted Space: %2, Empty Files: %3, Unaccessable: %4, Total Files: %5, Total Directories: %6</source>
        <translation> Doublons : %1, espace perdu : %2, fichiers vides : %3, inaccessibles : %4, total des fichiers : %5, total des dossiers : %6</translation>
    </message>
    <message>
        <source>Duplicates Deleted: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Doublons supprimés : %1, espace perdu : %2, fichiers inaccessibles : %3</translation>
    </message>
    <message>
        <source>Orginal Files Deleted: %1, Wasted Space: %2</source>
        <translation>Fichiers originaux supprimés : %1, espace perdu : %2</translation>
    </message>
    <message>
        <source>Deleting File %1 of %2</source>
        <translation>Suppression du fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Trashing File %1 of %2</source>
        <translation>Mise à la corbeille du fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Linking File %1 of %2</source>
        <translation>Liaison du fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Cloning File %1 of %2</source>
        <translation>Clonage du fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Duplicates Deleted: %1, Wasted Space: %2 Unaccessable Files: %3</source>
        <translation>Doublons supprimés : %1, espace perdu : %2, fichiers inaccessibles : %3</translation>
    </message>
    <message>
        <source>Duplicates Moved To Trash: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Doublons mis à la corbeille : %1, espace perdu : %2, fichiers inaccessibles : %3</translation>
    </message>
    <message>
        <source>Duplicates Linked: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Doublons liés : %1, espace perdu : %2, fichiers inaccessibles : %3</translation>
    </message>
    <message>
        <source>Duplicates Cloned: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Doublons clonés : %1, espace perdu : %2, fichiers inaccessibles : %3</translation>
    </message>
    <message>
        <source>Cannot Add Search Path Because It Overlaps With Another Added Path.

Already Added Path Is...
%1</source>
        <translation>Impossible d&apos;ajouter le chemin de recherche, car il chevauche un chemin déjà ajouté.

Chemin déjà ajouté :
%1</translation>
    </message>
    <message>
        <source>The search stopped: %1.</source>
        <translation>La recherche s&apos;est arrêtée : %1.</translation>
    </message>
    <message>
        <source>Deleting stopped: %1.</source>
        <translation>La suppression s&apos;est arrêtée : %1.</translation>
    </message>
    <message>
        <source>Freeing stopped: %1.</source>
        <translation>La libération d&apos;espace s&apos;est arrêtée : %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>a thread could not be started</source>
        <translation>un thread n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>an unexpected error (%1)</source>
        <translation>une erreur inattendue (%1)</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>une erreur inattendue</translation>
    </message>
    <message>
        <source>No Original (Empty File)</source>
        <translation>Aucun original (fichier vide)</translation>
    </message>
    <message>
        <source>Path Does Not Exist Or Is Not Accessable!</source>
        <translation>Le chemin n&apos;existe pas ou n&apos;est pas accessible !</translation>
    </message>
    <message>
        <source>Cannot Add Search Path</source>
        <translation>Impossible d&apos;ajouter le chemin de recherche</translation>
    </message>
    <message>
        <source>an empty pattern matches no name</source>
        <translation>un motif vide ne correspond à aucun nom</translation>
    </message>
    <message>
        <source>a pattern matches one name, so it cannot hold &apos;/&apos;</source>
        <translation>un motif correspond à un seul nom, il ne peut donc pas contenir &apos;/&apos;</translation>
    </message>
    <message>
        <source>%1 of %2 read</source>
        <translation>%1 sur %2 lus</translation>
    </message>
    <message>
        <source>%1 of %2 read, about %3 s left</source>
        <translation>%1 sur %2 lus, encore environ %3 s</translation>
    </message>
    <message>
        <source>%1 of %2 read, about %3 min left</source>
        <translation>%1 sur %2 lus, encore environ %3 min</translation>
    </message>
    <message>
        <source>%1 of %2 read, about %3 h %4 min left</source>
        <translation>%1 sur %2 lus, encore environ %3 h %4 min</translation>
    </message>
    <message>
        <source>Reading the results stopped: %1.</source>
        <translation>La lecture des résultats s&apos;est arrêtée : %1.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This Software is provided FREE, but donations are greatly appreciated and aid towards future development &amp;&amp; versions.</source>
        <translation>Ce logiciel est GRATUIT, mais les dons sont très appréciés et aident au développement de futures versions.</translation>
    </message>
    <message>
        <source>&amp;Dontate</source>
        <translation>&amp;Faire un don</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>Move Selected Duplicates To &amp;Trash</source>
        <translation>Mettre les doublons sélectionnés à la &amp;corbeille</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the trash?</source>
        <translation>Mettre %1 (%2) à la corbeille ?</translation>
    </message>
    <message>
        <source>Replace Selected Duplicates With &amp;Hard Links</source>
        <translation>Remplacer les doublons sélectionnés par des liens &amp;physiques</translation>
    </message>
    <message>
        <source>Replace %1 (%2) with hard links?</source>
        <translation>Remplacer %1 (%2) par des liens physiques ?</translation>
    </message>
    <message>
        <source>Replace Selected Duplicates With &amp;Clones</source>
        <translation>Remplacer les doublons sélectionnés par des c&amp;lones</translation>
    </message>
    <message>
        <source>Replace %1 (%2) with clones?</source>
        <translation>Remplacer %1 (%2) par des clones ?</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Type or paste a path below, or click the [...] to browse for a path</source>
        <translation>Saisissez ou collez un chemin, ou cliquez sur [...]</translation>
    </message>
    <message>
        <source>Add a Search Path</source>
        <translation>Ajouter un chemin de recherche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Ouvrir l&apos;&amp;original</translation>
    </message>
    <message>
        <source>Open &amp;Duplicate</source>
        <translation>Ouvrir le &amp;doublon</translation>
    </message>
    <message>
        <source>Original File:</source>
        <translation>Original :</translation>
    </message>
    <message>
        <source>Duplicate File:</source>
        <translation>Doublon :</translation>
    </message>
    <message>
        <source>File CRC:</source>
        <translation>CRC :</translation>
    </message>
    <message>
        <source>Size in Bytes:</source>
        <translation>Octets :</translation>
    </message>
    <message>
        <source>Duplcate Info</source>
        <translation>Infos sur le doublon</translation>
    </message>
    <message>
        <source>Search Paths</source>
        <translation>Chemins de recherche</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Orginal Files</source>
        <translation>Fichiers originaux</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>&amp;Add Search Path</source>
        <translation>&amp;Ajouter un chemin de recherche</translation>
    </message>
    <message>
        <source>&amp;Remove Selected Search Paths</source>
        <translation>&amp;Retirer les chemins sélectionnés</translation>
    </message>
    <message>
        <source>R&amp;emove All Search Paths</source>
        <translation>Retirer &amp;tous les chemins</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>Somme de &amp;contrôle</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>O&amp;riginal</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Doublon</translation>
    </message>
    <message>
        <source>Order &amp;Found</source>
        <translation>&amp;Ordre de découverte</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Duplicate &amp;&amp; Empty Files</source>
        <translation>&amp;Supprimer les doublons et fichiers vides sélectionnés</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Orginal Files</source>
        <translation>Supprimer les fichiers &amp;originaux sélectionnés</translation>
    </message>
    <message>
        <source>Delete &amp;All Duplicate &amp;&amp; Empty Files</source>
        <translation>Supprimer &amp;tous les doublons et fichiers vides</translation>
    </message>
    <message>
        <source>&amp;Open Selected Duplicate Files</source>
        <translation>Ou&amp;vrir les doublons sélectionnés</translation>
    </message>
    <message>
        <source>O&amp;pen Selected Orginal Files</source>
        <translation>O&amp;uvrir les fichiers originaux sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Remove Selected Items From List</source>
        <translation>&amp;Retirer les éléments sélectionnés de la liste</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier parent</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>Tri&amp;er par</translation>
    </message>
    <message>
        <source>&amp;Leave out the files and folders whose name matches one of these patterns, one a line (for example *.tmp or .git):</source>
        <translation>&amp;Ignorer les fichiers et dossiers dont le nom correspond à l&apos;un de ces motifs, un par ligne (par exemple *.tmp ou .git) :</translation>
    </message>
    <message>
        <source>Mi&amp;nimum size:</source>
        <translation>Mi&amp;nimum :</translation>
    </message>
    <message>
        <source>Ma&amp;ximum size:</source>
        <translation>Ma&amp;ximum :</translation>
    </message>
    <message>
        <source>An empty size sets no limit. The options apply from the next search on.</source>
        <translation>Champ vide : sans limite. Les options valent dès la prochaine recherche.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Are you Sure you want to Delete the Selected Duplicate &amp; Empty Files?</source>
        <translation>Voulez-vous vraiment supprimer les doublons et fichiers vides sélectionnés ?</translation>
    </message>
    <message>
        <source>Deleting Orginal Files is *NOT* Recommended!, you may end up deleting all copies of a file!
Are you Sure you want to Delete the Selected Original Files?</source>
        <translation>La suppression des fichiers originaux n&apos;est *PAS* recommandée ! Vous risquez de supprimer toutes les copies d&apos;un fichier !
Voulez-vous vraiment supprimer les fichiers originaux sélectionnés ?</translation>
    </message>
    <message>
        <source>Are you Sure you want to Delete All The Duplicate &amp; Empty Files?
Every File in the List Will Be Deleted If You Click Yes.</source>
        <translation>Voulez-vous vraiment supprimer tous les doublons et fichiers vides ?
Tous les fichiers de la liste seront supprimés si vous cliquez sur Oui.</translation>
    </message>
    <message>
        <source>Are you Sure you want to Open All the Selected Duplicate Files?</source>
        <translation>Voulez-vous vraiment ouvrir tous les doublons sélectionnés ?</translation>
    </message>
    <message>
        <source>Are you Sure you want to Open All the Selected Original Files?</source>
        <translation>Voulez-vous vraiment ouvrir tous les fichiers originaux sélectionnés ?</translation>
    </message>
    <message>
        <source>&amp;Add a Search Path</source>
        <translation>Ajouter un c&amp;hemin</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>&amp;Lancer la recherche</translation>
    </message>
    <message>
        <source>&amp;Include Empty Files</source>
        <translation>Avec fichiers &amp;vides</translation>
    </message>
    <message>
        <source>&amp;Fast CRC Checking</source>
        <translation>&amp;CRC rapide</translation>
    </message>
    <message>
        <source>&amp;About Corvena...</source>
        <translation>À &amp;propos de Corvena...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Save Results...</source>
        <translation>&amp;Enregistrer les résultats...</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>A&amp;rrêter la recherche</translation>
    </message>
    <message>
        <source>&amp;Stopping Search...</source>
        <translation>A&amp;rrêt en cours...</translation>
    </message>
    <message>
        <source>Cannot Access Path</source>
        <translation>Chemin inaccessible</translation>
    </message>
    <message>
        <source>Select a Search Path.</source>
        <translation>Sélectionnez un chemin de recherche.</translation>
    </message>
    <message>
        <source>Cannot access the path for the selected item!</source>
        <translation>Impossible d&apos;accéder au chemin de l&apos;élément sélectionné !</translation>
    </message>
    <message>
        <source>Invalid Path</source>
        <translation>Chemin non valide</translation>
    </message>
    <message>
        <source>The shell did not return a path for the selected item!</source>
        <translation>Aucun chemin n&apos;a été renvoyé pour l&apos;élément sélectionné !</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Minimum size</source>
        <translation>Taille minimale</translation>
    </message>
    <message>
        <source>Maximum size</source>
        <translation>Taille maximale</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unité</translation>
    </message>
    <message>
        <source>A size that large cannot be searched for: the largest is 8 EB.</source>
        <translation>Une taille aussi grande ne peut pas être recherchée : la plus grande est 8 Eo.</translation>
    </message>
    <message>
        <source>The options could not be saved in</source>
        <translation>Les options n&apos;ont pas pu être enregistrées dans</translation>
    </message>
    <message>
        <source>This pattern cannot be used:</source>
        <translation>Ce motif ne peut pas être utilisé :</translation>
    </message>
    <message>
        <source>The minimum size is larger than the maximum size: no file would be found.</source>
        <translation>La taille minimale dépasse la taille maximale : aucun fichier ne serait trouvé.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv);;Comma-separated values (*.csv);;JSON (*.json)</source>
        <translation>Valeurs séparées par des tabulations (*.tsv);;Valeurs séparées par des virgules (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Name the file with .tsv, .csv or .json at its end: the format follows the name.</source>
        <translation>Terminez le nom du fichier par .tsv, .csv ou .json : le format suit le nom.</translation>
    </message>
    <message>
        <source>The results could not be written to</source>
        <translation>Les résultats n&apos;ont pas pu être écrits dans</translation>
    </message>
    <message>
        <source>%1 group</source>
        <translation>%1 groupe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Groupes de doublons</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Wasted</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>keeper</source>
        <translation>conservé</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protégé</translation>
    </message>
    <message>
        <source>free this copy</source>
        <translation>libérer cette copie</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>&amp;Conserver :</translation>
    </message>
    <message>
        <source>First Found</source>
        <translation>Trouvé en premier</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Le plus ancien</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Le plus récent</translation>
    </message>
    <message>
        <source>Shortest Path</source>
        <translation>Chemin le plus court</translation>
    </message>
    <message>
        <source>Longest Path</source>
        <translation>Chemin le plus long</translation>
    </message>
    <message>
        <source>Below a Folder...</source>
        <translation>Sous un dossier...</translation>
    </message>
    <message>
        <source>Select the Folder to Keep Copies In.</source>
        <translation>Sélectionnez le dossier où conserver les copies.</translation>
    </message>
    <message>
        <source>Apply To &amp;All Groups</source>
        <translation>Appliquer à &amp;tous les groupes</translation>
    </message>
    <message>
        <source>Apply To &amp;Selected Groups</source>
        <translation>Appliquer aux groupes &amp;sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Mark All But Keepers</source>
        <translation>&amp;Marquer tout sauf les conservés</translation>
    </message>
    <message>
        <source>&amp;Unmark All</source>
        <translation>Tout &amp;démarquer</translation>
    </message>
    <message>
        <source>&amp;Invert Marks</source>
        <translation>&amp;Inverser les marques</translation>
    </message>
    <message>
        <source>A&amp;ctions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>Move To &amp;Trash</source>
        <translation>Mettre à la &amp;corbeille</translation>
    </message>
    <message>
        <source>Replace With &amp;Hard Links</source>
        <translation>Remplacer par des liens &amp;physiques</translation>
    </message>
    <message>
        <source>Replace With &amp;Clones</source>
        <translation>Remplacer par des c&amp;lones</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete %1 (%2)? This cannot be undone.</source>
        <translation>Supprimer %1 (%2) ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>&amp;Keep This Copy</source>
        <translation>C&amp;onserver cette copie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Show &amp;Group</source>
        <translation>Afficher le &amp;groupe</translation>
    </message>
    <message>
        <source>&amp;Protected folders: no command removes or replaces a file in them, one a line:</source>
        <translation>Dossiers &amp;protégés, un par ligne : rien n&apos;y est supprimé ni remplacé :</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>&amp;Groups...</source>
        <translation>&amp;Groupes...</translation>
    </message>
    <message>
        <source>Protected folders</source>
        <translation>Dossiers protégés</translation>
    </message>
    <message>
        <source>This protected folder does not exist or is not a folder:</source>
        <translation>Ce dossier protégé n&apos;existe pas ou n&apos;est pas un dossier :</translation>
    </message>
    <message>
        <source>Select a Folder to Protect.</source>
        <translation>Sélectionnez un dossier à protéger.</translation>
    </message>
    <message>
        <source>&amp;Wasted Space by Folder...</source>
        <translation>Espace perdu par &amp;dossier...</translation>
    </message>
    <message>
        <source>Wasted Space by Folder</source>
        <translation>Espace perdu par dossier</translation>
    </message>
    <message>
        <source>%1 wasted in %2 folders; %3 pairs of folders copy each other, %4 of them full copies. As of %5.</source>
        <translation>%1 perdus dans %2 dossiers ; %3 paires de dossiers se copient, dont %4 entièrement. État au %5.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>All search paths</source>
        <translation>Tous les chemins de recherche</translation>
    </message>
    <message>
        <source>Treemap of Wasted Space</source>
        <translation>Carte proportionnelle de l&apos;espace perdu</translation>
    </message>
    <message>
        <source>Rectangles sized by wasted space. The folders wasting the most: %1.</source>
        <translation>Rectangles proportionnels à l&apos;espace perdu. Les dossiers qui en perdent le plus : %1.</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>No folder wastes space.</source>
        <translation>Aucun dossier ne perd d&apos;espace.</translation>
    </message>
    <message>
        <source>%1
Wasted: %2 of %3 (%4)
Duplicates: %5
Files: %6</source>
        <translation>%1
Perdu : %2 sur %3 (%4)
Doublons : %5
Fichiers : %6</translation>
    </message>
    <message>
        <source>Folders by Wasted Space</source>
        <translation>Dossiers par espace perdu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Folders That Copy Each Other</source>
        <translation>Dossiers qui se copient</translation>
    </message>
    <message>
        <source>Copies In</source>
        <translation>Copies dans</translation>
    </message>
    <message>
        <source>Full Copy</source>
        <translation>Copie complète</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>En commun</translation>
    </message>
    <message>
        <source>Shared Files</source>
        <translation>Fichiers en commun</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1
%2 of %3 files (%4) have a copy in the folder below.
%5
%6 of %7 files (%8) have a copy in the folder above.</source>
        <translation>%1
%2 fichiers sur %3 (%4) ont une copie dans le dossier ci-dessous.
%5
%6 fichiers sur %7 (%8) ont une copie dans le dossier ci-dessus.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Name the file with .png or .svg at its end: the format follows the name.</source>
        <translation>Terminez le nom du fichier par .png ou .svg : le format suit le nom.</translation>
    </message>
    <message>
        <source>The picture could not be written to</source>
        <translation>L&apos;image n&apos;a pas pu être écrite dans</translation>
    </message>
    <message>
        <source>&amp;Stay on each search path&apos;s file system</source>
        <translation>&amp;Rester sur le système de fichiers de chaque chemin</translation>
    </message>
    <message>
        <source>Window menu: Alt+Space, or right-click the window&apos;s background.</source>
        <translation>Menu de la fenêtre : Alt+Espace, ou clic droit sur le fond.</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Recherche terminée</translation>
    </message>
    <message>
        <source>Open &amp;Results...</source>
        <translation>Ouvrir des &amp;résultats...</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Ouvrir des résultats</translation>
    </message>
    <message>
        <source>Saved results (*.json *.tsv *.csv);;JSON (*.json);;Tab-separated values (*.tsv);;Comma-separated values (*.csv);;All files (*)</source>
        <translation>Résultats enregistrés (*.json *.tsv *.csv);;JSON (*.json);;Valeurs séparées par des tabulations (*.tsv);;Valeurs séparées par des virgules (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The results could not be read from</source>
        <translation>Les résultats n&apos;ont pas pu être lus depuis</translation>
    </message>
    <message>
        <source>Reading Saved Results...</source>
        <translation>Lecture des résultats enregistrés...</translation>
    </message>
    <message>
        <source>Saved results do not keep the folders the search walked: search again to see where the wasted space lies.</source>
        <translation>Les résultats enregistrés ne gardent pas les dossiers parcourus par la recherche : relancez la recherche pour voir où se trouve l&apos;espace perdu.</translation>
    </message>
    <message>
        <source>These rows were opened from tsv or csv results, which do not say which files were found: nothing can be checked again, so nothing is removed or replaced. Results saved as json can be acted on.</source>
        <translation>Ces lignes viennent de résultats tsv ou csv, qui ne disent pas quels fichiers ont été trouvés : rien ne peut être vérifié de nouveau, donc rien n&apos;est supprimé ni remplacé. Les résultats enregistrés en json permettent d&apos;agir.</translation>
    </message>
</context>
</TS>
