<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Core</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>You must add a search path.</source>
        <translation>Sie müssen einen Suchpfad hinzufügen.</translation>
    </message>
    <message>
        <source> Found %1 files in %2 directories...</source>
        <translation> %1 Dateien in %2 Ordnern gefunden...</translation>
    </message>
    <message>
        <source> Found %1 files in %2 directories</source>
        <translation> %1 Dateien in %2 Ordnern gefunden</translation>
    </message>
    <message>
        <source> Reading File Sizes...</source>
        <translation> Dateigrößen werden gelesen...</translation>
    </message>
    <message>
        <source> Reading File Sizes: File %1 of %2</source>
        <translation> Dateigrößen werden gelesen: Datei %1 von %2</translation>
    </message>
    <message>
        <source> Searching For Duplicates: %1 of %2</source>
        <translation> Suche nach Duplikaten: %1 von %2</translation>
    </message>
    <message>
        <source> Duplicate Files: %1, Wasted Space: %2, Unaccessable: %3, Total Files: %4, Total Directories: %5</source>
        <translation> Duplikate: %1, verschwendeter Platz: %2, nicht lesbar: %3, Dateien insgesamt: %4, Ordner insgesamt: %5</translation>
    </message>
    <message>
        <source> Duplicate Files: %1, Wasted Space: %2, Empty Files: %3, Unaccessable: %4, Total Files: %5, Total Directories: %6</source>
        <translation> Duplikate: %1, verschwendeter Platz: %2, leere Dateien: %3, nicht lesbar: %4, Dateien insgesamt: %5, Ordner insgesamt: %6</translation>
    </message>
    <message>
        <source>Duplicates Deleted: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Gelöschte Duplikate: %1, verschwendeter Platz: %2, nicht zugängliche Dateien: %3</translation>
    </message>
    <message>
        <source>Orginal Files Deleted: %1, Wasted Space: %2</source>
        <translation>Gelöschte Originaldateien: %1, verschwendeter Platz: %2</translation>
    </message>
    <message>
        <source>Deleting File %1 of %2</source>
        <translation>Datei %1 von %2 wird gelöscht</translation>
    </message>
    <message>
        <source>Trashing File %1 of %2</source>
        <translation>Datei %1 von %2 wird in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Linking File %1 of %2</source>
        <translation>Datei %1 von %2 wird verknüpft</translation>
    </message>
    <message>
        <source>Cloning File %1 of %2</source>
        <translation>Datei %1 von %2 wird geklont</translation>
    </message>
    <message>
        <source>Duplicates Deleted: %1, Wasted Space: %2 Unaccessable Files: %3</source>
        <translation>Gelöschte Duplikate: %1, verschwendeter Platz: %2, nicht zugängliche Dateien: %3</translation>
    </message>
    <message>
        <source>Duplicates Moved To Trash: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>In den Papierkorb verschobene Duplikate: %1, verschwendeter Platz: %2, nicht zugängliche Dateien: %3</translation>
    </message>
    <message>
        <source>Duplicates Linked: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Verknüpfte Duplikate: %1, verschwendeter Platz: %2, nicht zugängliche Dateien: %3</translation>
    </message>
    <message>
        <source>Duplicates Cloned: %1, Wasted Space: %2, Unaccessable Files: %3</source>
        <translation>Geklonte Duplikate: %1, verschwendeter Platz: %2, nicht zugängliche Dateien: %3</translation>
    </message>
    <message>
        <source>Cannot Add Search Path Because It Overlaps With Another Added Path.

Already Added Path Is...
%1</source>
        <translation>Der Suchpfad kann nicht hinzugefügt werden, da er sich mit einem bereits hinzugefügten Pfad überschneidet.

Bereits hinzugefügter Pfad:
%1</translation>
    </message>
    <message>
        <source>The search stopped: %1.</source>
        <translation>Die Suche wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Deleting stopped: %1.</source>
        <translation>Das Löschen wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Freeing stopped: %1.</source>
        <translation>Das Freigeben wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>a thread could not be started</source>
        <translation>ein Thread konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>an unexpected error (%1)</source>
        <translation>ein unerwarteter Fehler (%1)</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>ein unerwarteter Fehler</translation>
    </message>
    <message>
        <source>No Original (Empty File)</source>
        <translation>Kein Original (leere Datei)</translation>
    </message>
    <message>
        <source>Path Does Not Exist Or Is Not Accessable!</source>
        <translation>Der Pfad existiert nicht oder ist nicht zugänglich!</translation>
    </message>
    <message>
        <source>Cannot Add Search Path</source>
        <translation>Suchpfad kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>an empty pattern matches no name</source>
        <translation>ein leeres Muster passt auf keinen Namen</translation>
    </message>
    <message>
        <source>a pattern matches one name, so it cannot hold &apos;/&apos;</source>
        <translation>ein Muster passt auf einen einzelnen Namen und darf daher kein &apos;/&apos; enthalten</translation>
    </message>
    <message>
        <source>%1 of %2 read</source>
        <translation>%1 von %2 gelesen</translation>
    </message>
    <message>
        <source>%1 of %2 read, about %3 s left</source>
        <translation>%1 von %2 gelesen, noch etwa %3 s</translation>
    </message>
    <message>
        <source>%1 of %2 read, about %3 min left</source>
        <translation>%1 von %2 gelesen, noch etwa %3 min</translation>
    </message>
    <message>
        <source>%1 of %2 read, about %3 h %4 min left</source>
        <translation>%1 von %2 gelesen, noch etwa %3 h %4 min</translation>
    </message>
    <message>
        <source>Reading the results stopped: %1.</source>
        <translation>Das Lesen der Ergebnisse wurde abgebrochen: %1.</translation>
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
        <translation>Diese Software ist KOSTENLOS, aber Spenden werden sehr geschätzt und helfen bei der Entwicklung künftiger Versionen.</translation>
    </message>
    <message>
        <source>&amp;Dontate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>Move Selected Duplicates To &amp;Trash</source>
        <translation>Ausgewählte Duplikate in den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the trash?</source>
        <translation>%1 (%2) in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Replace Selected Duplicates With &amp;Hard Links</source>
        <translation>Ausgewählte Duplikate durch &amp;Hardlinks ersetzen</translation>
    </message>
    <message>
        <source>Replace %1 (%2) with hard links?</source>
        <translation>%1 (%2) durch Hardlinks ersetzen?</translation>
    </message>
    <message>
        <source>Replace Selected Duplicates With &amp;Clones</source>
        <translation>Ausgewählte Duplikate durch &amp;Klone ersetzen</translation>
    </message>
    <message>
        <source>Replace %1 (%2) with clones?</source>
        <translation>%1 (%2) durch Klone ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Type or paste a path below, or click the [...] to browse for a path</source>
        <translation>Pfad eingeben oder einfügen, oder mit [...] auswählen</translation>
    </message>
    <message>
        <source>Add a Search Path</source>
        <translation>Suchpfad hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>&amp;Original öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Duplicate</source>
        <translation>&amp;Duplikat öffnen</translation>
    </message>
    <message>
        <source>Original File:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>Duplicate File:</source>
        <translation>Duplikat:</translation>
    </message>
    <message>
        <source>File CRC:</source>
        <translation>CRC:</translation>
    </message>
    <message>
        <source>Size in Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Duplcate Info</source>
        <translation>Duplikat-Info</translation>
    </message>
    <message>
        <source>Search Paths</source>
        <translation>Suchpfade</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Orginal Files</source>
        <translation>Originaldateien</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>&amp;Add Search Path</source>
        <translation>Suchpfad &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Selected Search Paths</source>
        <translation>Ausgewählte Suchpfade &amp;entfernen</translation>
    </message>
    <message>
        <source>R&amp;emove All Search Paths</source>
        <translation>&amp;Alle Suchpfade entfernen</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>&amp;Prüfsumme</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplikat</translation>
    </message>
    <message>
        <source>Order &amp;Found</source>
        <translation>&amp;Reihenfolge der Funde</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Duplicate &amp;&amp; Empty Files</source>
        <translation>Ausgewählte Duplikate und leere Dateien &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Orginal Files</source>
        <translation>Ausgewählte &amp;Originaldateien löschen</translation>
    </message>
    <message>
        <source>Delete &amp;All Duplicate &amp;&amp; Empty Files</source>
        <translation>&amp;Alle Duplikate und leeren Dateien löschen</translation>
    </message>
    <message>
        <source>&amp;Open Selected Duplicate Files</source>
        <translation>Ausgewählte &amp;Duplikate öffnen</translation>
    </message>
    <message>
        <source>O&amp;pen Selected Orginal Files</source>
        <translation>Ausgewählte Originaldateien ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Remove Selected Items From List</source>
        <translation>Ausgewählte Einträge aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Enthaltenden Ord&amp;ner öffnen</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Leave out the files and folders whose name matches one of these patterns, one a line (for example *.tmp or .git):</source>
        <translation>&amp;Dateien und Ordner auslassen, deren Name einem dieser Muster entspricht, eines pro Zeile (zum Beispiel *.tmp oder .git):</translation>
    </message>
    <message>
        <source>Mi&amp;nimum size:</source>
        <translation>Mi&amp;nimalgröße:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum size:</source>
        <translation>Ma&amp;ximalgröße:</translation>
    </message>
    <message>
        <source>An empty size sets no limit. The options apply from the next search on.</source>
        <translation>Leeres Feld: keine Grenze. Die Optionen gelten ab der nächsten Suche.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Are you Sure you want to Delete the Selected Duplicate &amp; Empty Files?</source>
        <translation>Möchten Sie die ausgewählten Duplikate und leeren Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting Orginal Files is *NOT* Recommended!, you may end up deleting all copies of a file!
Are you Sure you want to Delete the Selected Original Files?</source>
        <translation>Das Löschen von Originaldateien wird *NICHT* empfohlen! Sie könnten alle Kopien einer Datei löschen!
Möchten Sie die ausgewählten Originaldateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you Sure you want to Delete All The Duplicate &amp; Empty Files?
Every File in the List Will Be Deleted If You Click Yes.</source>
        <translation>Möchten Sie wirklich alle Duplikate und leeren Dateien löschen?
Jede Datei in der Liste wird gelöscht, wenn Sie auf Ja klicken.</translation>
    </message>
    <message>
        <source>Are you Sure you want to Open All the Selected Duplicate Files?</source>
        <translation>Möchten Sie wirklich alle ausgewählten Duplikate öffnen?</translation>
    </message>
    <message>
        <source>Are you Sure you want to Open All the Selected Original Files?</source>
        <translation>Möchten Sie wirklich alle ausgewählten Originaldateien öffnen?</translation>
    </message>
    <message>
        <source>&amp;Add a Search Path</source>
        <translation>Such&amp;pfad hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>Suche &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Include Empty Files</source>
        <translation>Auch &amp;leere Dateien</translation>
    </message>
    <message>
        <source>&amp;Fast CRC Checking</source>
        <translation>Schneller &amp;CRC-Test</translation>
    </message>
    <message>
        <source>&amp;About Corvena...</source>
        <translation>Ü&amp;ber Corvena...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Save Results...</source>
        <translation>&amp;Ergebnisse speichern...</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>Suche &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Stopping Search...</source>
        <translation>&amp;Beende Suche...</translation>
    </message>
    <message>
        <source>Cannot Access Path</source>
        <translation>Zugriff auf den Pfad nicht möglich</translation>
    </message>
    <message>
        <source>Select a Search Path.</source>
        <translation>Wählen Sie einen Suchpfad.</translation>
    </message>
    <message>
        <source>Cannot access the path for the selected item!</source>
        <translation>Auf den Pfad des ausgewählten Elements kann nicht zugegriffen werden!</translation>
    </message>
    <message>
        <source>Invalid Path</source>
        <translation>Ungültiger Pfad</translation>
    </message>
    <message>
        <source>The shell did not return a path for the selected item!</source>
        <translation>Für das ausgewählte Element wurde kein Pfad geliefert!</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Minimum size</source>
        <translation>Minimalgröße</translation>
    </message>
    <message>
        <source>Maximum size</source>
        <translation>Maximalgröße</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>A size that large cannot be searched for: the largest is 8 EB.</source>
        <translation>Nach einer so großen Datei kann nicht gesucht werden: die größte ist 8 EB.</translation>
    </message>
    <message>
        <source>The options could not be saved in</source>
        <translation>Die Optionen konnten nicht gespeichert werden in</translation>
    </message>
    <message>
        <source>This pattern cannot be used:</source>
        <translation>Dieses Muster kann nicht verwendet werden:</translation>
    </message>
    <message>
        <source>The minimum size is larger than the maximum size: no file would be found.</source>
        <translation>Die Minimalgröße ist größer als die Maximalgröße: es würde keine Datei gefunden.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv);;Comma-separated values (*.csv);;JSON (*.json)</source>
        <translation>Tabulatorgetrennte Werte (*.tsv);;Kommagetrennte Werte (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Name the file with .tsv, .csv or .json at its end: the format follows the name.</source>
        <translation>Geben Sie der Datei die Endung .tsv, .csv oder .json: das Format richtet sich nach dem Namen.</translation>
    </message>
    <message>
        <source>The results could not be written to</source>
        <translation>Die Ergebnisse konnten nicht geschrieben werden in</translation>
    </message>
    <message>
        <source>%1 group</source>
        <translation>%1 Gruppe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Duplikatgruppen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Wasted</source>
        <translation>Vergeudet</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>keeper</source>
        <translation>wird behalten</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>geschützt</translation>
    </message>
    <message>
        <source>free this copy</source>
        <translation>diese Kopie freigeben</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>&amp;Behalten:</translation>
    </message>
    <message>
        <source>First Found</source>
        <translation>Zuerst gefunden</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Älteste</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Shortest Path</source>
        <translation>Kürzester Pfad</translation>
    </message>
    <message>
        <source>Longest Path</source>
        <translation>Längster Pfad</translation>
    </message>
    <message>
        <source>Below a Folder...</source>
        <translation>Unterhalb eines Ordners...</translation>
    </message>
    <message>
        <source>Select the Folder to Keep Copies In.</source>
        <translation>Wählen Sie den Ordner, in dem Kopien behalten werden.</translation>
    </message>
    <message>
        <source>Apply To &amp;All Groups</source>
        <translation>Auf &amp;alle Gruppen anwenden</translation>
    </message>
    <message>
        <source>Apply To &amp;Selected Groups</source>
        <translation>Auf au&amp;sgewählte Gruppen anwenden</translation>
    </message>
    <message>
        <source>&amp;Mark All But Keepers</source>
        <translation>Alle außer Behaltenen &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Unmark All</source>
        <translation>Alle Markierungen &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Invert Marks</source>
        <translation>Markierungen &amp;umkehren</translation>
    </message>
    <message>
        <source>A&amp;ctions</source>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>Move To &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Replace With &amp;Hard Links</source>
        <translation>Durch &amp;Hardlinks ersetzen</translation>
    </message>
    <message>
        <source>Replace With &amp;Clones</source>
        <translation>Durch &amp;Klone ersetzen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete %1 (%2)? This cannot be undone.</source>
        <translation>%1 (%2) löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>&amp;Keep This Copy</source>
        <translation>Diese Kopie &amp;behalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Show &amp;Group</source>
        <translation>&amp;Gruppe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Protected folders: no command removes or replaces a file in them, one a line:</source>
        <translation>&amp;Geschützte Ordner, einer pro Zeile: darin wird nichts entfernt oder ersetzt:</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Groups...</source>
        <translation>&amp;Gruppen...</translation>
    </message>
    <message>
        <source>Protected folders</source>
        <translation>Geschützte Ordner</translation>
    </message>
    <message>
        <source>This protected folder does not exist or is not a folder:</source>
        <translation>Dieser geschützte Ordner existiert nicht oder ist kein Ordner:</translation>
    </message>
    <message>
        <source>Select a Folder to Protect.</source>
        <translation>Wählen Sie einen Ordner, der geschützt werden soll.</translation>
    </message>
    <message>
        <source>&amp;Wasted Space by Folder...</source>
        <translation>&amp;Vergeudeter Platz nach Ordnern...</translation>
    </message>
    <message>
        <source>Wasted Space by Folder</source>
        <translation>Vergeudeter Platz nach Ordnern</translation>
    </message>
    <message>
        <source>%1 wasted in %2 folders; %3 pairs of folders copy each other, %4 of them full copies. As of %5.</source>
        <translation>%1 vergeudet in %2 Ordnern; %3 Ordnerpaare kopieren einander, %4 davon vollständig. Stand: %5.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>All search paths</source>
        <translation>Alle Suchpfade</translation>
    </message>
    <message>
        <source>Treemap of Wasted Space</source>
        <translation>Treemap des vergeudeten Platzes</translation>
    </message>
    <message>
        <source>Rectangles sized by wasted space. The folders wasting the most: %1.</source>
        <translation>Rechtecke nach vergeudetem Platz bemessen. Die Ordner, die am meisten vergeuden: %1.</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>No folder wastes space.</source>
        <translation>Kein Ordner vergeudet Platz.</translation>
    </message>
    <message>
        <source>%1
Wasted: %2 of %3 (%4)
Duplicates: %5
Files: %6</source>
        <translation>%1
Vergeudet: %2 von %3 (%4)
Duplikate: %5
Dateien: %6</translation>
    </message>
    <message>
        <source>Folders by Wasted Space</source>
        <translation>Ordner nach vergeudetem Platz</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Folders That Copy Each Other</source>
        <translation>Ordner, die einander kopieren</translation>
    </message>
    <message>
        <source>Copies In</source>
        <translation>Kopien in</translation>
    </message>
    <message>
        <source>Full Copy</source>
        <translation>Vollständige Kopie</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Shared Files</source>
        <translation>Gemeinsame Dateien</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1
%2 of %3 files (%4) have a copy in the folder below.
%5
%6 of %7 files (%8) have a copy in the folder above.</source>
        <translation>%1
%2 von %3 Dateien (%4) haben eine Kopie im Ordner darunter.
%5
%6 von %7 Dateien (%8) haben eine Kopie im Ordner darüber.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Name the file with .png or .svg at its end: the format follows the name.</source>
        <translation>Geben Sie der Datei die Endung .png oder .svg: das Format richtet sich nach dem Namen.</translation>
    </message>
    <message>
        <source>The picture could not be written to</source>
        <translation>Das Bild konnte nicht geschrieben werden in</translation>
    </message>
    <message>
        <source>&amp;Stay on each search path&apos;s file system</source>
        <translation>Auf dem Dateisystem jedes Suchpfads &amp;bleiben</translation>
    </message>
    <message>
        <source>Window menu: Alt+Space, or right-click the window&apos;s background.</source>
        <translation>Fenstermenü: Alt+Leertaste, oder Rechtsklick ins Fenster.</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>Open &amp;Results...</source>
        <translation>Ergebnisse ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Ergebnisse öffnen</translation>
    </message>
    <message>
        <source>Saved results (*.json *.tsv *.csv);;JSON (*.json);;Tab-separated values (*.tsv);;Comma-separated values (*.csv);;All files (*)</source>
        <translation>Gespeicherte Ergebnisse (*.json *.tsv *.csv);;JSON (*.json);;Tabulatorgetrennte Werte (*.tsv);;Kommagetrennte Werte (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The results could not be read from</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden aus</translation>
    </message>
    <message>
        <source>Reading Saved Results...</source>
        <translation>Gespeicherte Ergebnisse werden gelesen...</translation>
    </message>
    <message>
        <source>Saved results do not keep the folders the search walked: search again to see where the wasted space lies.</source>
        <translation>Gespeicherte Ergebnisse enthalten die durchsuchten Ordner nicht: Suchen Sie erneut, um zu sehen, wo der vergeudete Platz liegt.</translation>
    </message>
    <message>
        <source>These rows were opened from tsv or csv results, which do not say which files were found: nothing can be checked again, so nothing is removed or replaced. Results saved as json can be acted on.</source>
        <translation>Diese Zeilen stammen aus tsv- oder csv-Ergebnissen, die nicht sagen, welche Dateien gefunden wurden: Nichts kann erneut geprüft werden, daher wird nichts entfernt oder ersetzt. Als json gespeicherte Ergebnisse lassen sich freigeben.</translation>
    </message>
</context>
</TS>
