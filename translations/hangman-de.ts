<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Über Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Symbol von Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>E-Mail: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Während eines Spiels sagt F2 das Wort bis jetzt, die Fehlversuche und die benutzten Buchstaben.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Wort nicht gefunden</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definition:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Zur Quellliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Zur Zielliste hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Hangman</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>WORT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINITION:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Eine Hand mit erhobenem Daumen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Namen für die neue Datei eingeben</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Du musst einen Namen für die neue Datei eingeben.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Neue Wortliste anlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Wörter eingeben</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Wörter aus einer anderen Wortliste übernehmen</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 gibt es schon. Die vorhandene Datei wird geöffnet.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Eine Liste in einer Sprache (jedes Alphabet, Wörter bis 20 Buchstaben)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Die Sprache der Liste</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 oder %2. Gewählt, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Wörter übertragen</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Quellliste:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Zielliste:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Quellliste</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Zielliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Quellliste öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Zielliste öffnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Quellliste, %1. Zielliste, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Wortlisten-Editor</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Die Wortliste neu laden, wie sie jetzt ist?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Keine Wortliste geöffnet. Wähle zuerst eine mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Wortliste drucken…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Kein Treffer.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 gelöscht.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 geändert.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 zu %2 hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Fehler beim Pfad- oder Dateizugriff (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Ein-/Ausgabefehler des Geräts (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Datei nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Zugriff verweigert (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Ungültiger Aufruf oder ungültiges Argument: Der Text enthält ein Zeichen, das eine Wortliste nicht speichern kann</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Datenträger voll (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Falscher Dateiname oder falsche Dateinummer: Die Wortliste ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Fehler beim Pfad- oder Dateizugriff (%1 ist %2, keine Datei: nicht geöffnet)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 wurde geändert: Ein anderes Programm hat sie ersetzt, nachdem sie hier geöffnet wurde.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 ist weg: Ein anderes Programm hat sie gelöscht oder verschoben, nachdem sie hier geöffnet wurde.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 wurde geändert: Ein anderes Programm hat sie gekürzt, nachdem sie hier gelesen wurde.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 wurde geändert: Ein anderes Programm hat hineingeschrieben, nachdem sie hier gelesen wurde.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Zugriff verweigert (%1 wird von einem anderen Programm benutzt%2: hier nur zum Spielen geöffnet)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Ungültiger Aufruf oder ungültiges Argument: das erste Wort von %1 finge an wie eine Liste in einer Sprache, und die Liste ließe sich nicht mehr lesen, wie sie ist</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datendateien (*.DAT)|*.DAT|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Tipp zeigen ist verfügbar.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 ist schon benutzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>leer</numerusform>
            <numerusform>%n Leerstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Kein Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n von %1 Fehlversuchen.</numerusform>
            <numerusform>%n von %1 Fehlversuchen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> in %n Wort</numerusform>
            <numerusform> in %n Wörtern</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Kein Spiel. Die Liste braucht mindestens zwei Wörter.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Neues Spiel, %n Buchstabe</numerusform>
            <numerusform>Neues Spiel, %n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Richtig, %1. Bisher, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Falsch, %1. Bisher, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Bisher, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Falsch, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Benutzte Buchstaben, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 präsentiert Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>Background pattern</source>
        <translation>Hintergrundmuster</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Tipp zeigen</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Neue Wortliste anlegen</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Wortliste auswählen</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Spiel neu starten</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Geheimes Wort eingeben…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>Spielst&amp;and…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Tipps einschalten</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Wann gezeigt</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Tastatur &amp;einschalten</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Buchstaben mit Akzent werden mit dem einfachen Buchstaben geraten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>Wörter &amp;übertragen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Technische Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Über Wendle Hangman</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Richtige und falsche Buchstaben &amp;färben</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>&amp;Verbleibende Versuche anzeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Wort a&amp;ufdecken</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Tea&amp;ms…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Neue Pa&amp;rtie</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Zeitlimit</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 Sekunden</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 Minute</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 Minuten</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 Minuten</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 Minuten</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>&amp;Klänge</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Für dieses Wort gibt es keinen Tipp in der Liste.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Deine Wortliste hat weniger als 2 Wörter. Wähle eine Wortliste mit mindestens 2 Wörtern, um zu spielen.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Bei wie vielen verbleibenden Versuchen sollen Tipps kommen? (0 schaltet Tipps aus, bei 10 gibt es sie immer)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Geheimes Wort eingeben</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n Versuch übrig</numerusform>
            <numerusform>%n Versuche übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n von %1 Fehlversuchen</numerusform>
            <numerusform>%n von %1 Fehlversuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, ein</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, aus</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Am Zug, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Restzeit, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Thema ohne Titel</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Wort eingeben, dann aus der Liste wählen:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Es gibt leider kein Hilfethema mit der Nummer %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Ungültiges Dateiformat (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>der Kopf der Liste ist abgeschnitten</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>die Liste wurde von einer neueren Version dieses Programms angelegt</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>der Kopf der Liste ist beschädigt</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klassische Liste</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode-Liste</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode-Liste: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode-Liste: %1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>eine Datei, viel zu groß für eine Sperre</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 hat %2 Einträge; eine Wortliste fasst höchstens %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Keine Wortliste angegeben</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Die Wortliste %1 kann nicht geöffnet werden: Sie hat mehr als %2 Einträge. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Zugriff verweigert (%1 konnte nicht so privat wie die Liste gemacht werden)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Die Wortliste %1 kann nicht geöffnet werden: Sie ist %2, keine Datei. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, Prozess %2 auf %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Die Wortliste %1 wird von einem anderen Programm benutzt (%2).<byte value="xd"/>Die Liste ist hier nur zum Spielen geöffnet: ihre Wörter können hier nicht hinzugefügt, geändert oder gelöscht werden, bis das Programm sie geschlossen hat.<byte value="xd"/>Läuft das Programm nicht mehr, lösche %3 und öffne die Liste erneut.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Die Liste ist hier nur zum Spielen geöffnet.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 kann nicht bearbeitet werden: die Sperre %2 ist %3, keine Sperrdatei; entferne %2, um die Liste zu bearbeiten</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 kann nicht bearbeitet werden: die Sperre %2 stammt von einem Programm, das nicht mehr läuft (%3), und gehört dem Benutzer %4, daher kann sie von hier aus nicht entfernt werden; bitte %4 oder einen Administrator, sie zu löschen</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Die Wortliste %1 kann nicht geöffnet werden: %2. Sie wurde gelassen, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 für %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Hilfe ist leider nicht verfügbar: Die Hilfedatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Hilfe ist leider nicht verfügbar: Die Hilfedatei %1 enthält keine Hilfethemen.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definition (der Tipp, darf leer bleiben):</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>In &amp;Teams spielen, Wort für Wort abwechselnd</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Anzahl der Teams:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Team %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>eine FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Das Wort, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Das Wort, %1. Definition, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 ist länger als %2 Bytes: die Datei wurde nicht gelesen</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 ließ sich weder als Spielstand lesen noch beiseitelegen</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Seit diese Liste geöffnet wurde</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Alle Spiele mit dieser Liste</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Am häufigsten verfehlte Wörter</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Mal verfehlt</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Spielstand löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Keine Wortliste geöffnet.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Gewonnen: %1    Verloren: %2    Siege in Folge: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Gewonnen: %1    Verloren: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>diese Liste</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Spielstand und verfehlte Wörter von %1 löschen?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Wortliste: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Der Spielstand konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Der Spielstand konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Diese Partie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Der frühere Spielstand dieser Liste ließ sich nicht lesen; er liegt in %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Wortliste, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Seit diese Liste geöffnet wurde, gewonnen %1, verloren %2, Siege in Folge %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Alle Spiele mit dieser Liste, gewonnen %1, verloren %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Gib ein Wort ein.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Ein Wort hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Eine Definition hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Diesen Text kann eine Wortliste nicht speichern.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Die Einstellungsdatei %1 ist %2, keine Datei, und wurde deshalb nicht gelesen. Das Spiel startet mit seinen Standardeinstellungen, und Änderungen daran werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Hangman</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Schade</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Ein Gesicht mit geradem Mund</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>SCHADE!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>WORT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINITION:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Die Wortliste %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 ist ein Ordner, keine Wortliste.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Die Wortliste %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Die Wortliste %1 hat mehr als %2 Einträge, mehr als eine Wortliste fassen kann.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Die Beispielliste %1 fehlt.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Die Beispielliste konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 ist %2, keine Wortliste.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Beispielliste %1 öffnen</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Willkommen bei Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Willkommen bei Wendle Hangman. Öffne zuerst eine Wortliste. Wähle unten aus.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Beispielliste WORDS.DAT öffnen</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Eine Wortliste öffnen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Neue Wortliste anlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Noch %n Minute</numerusform>
            <numerusform>Noch %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Eine Liste in einer Sprache nimmt jedes Alphabet und Wörter bis %1 Buchstaben: Legen Sie eine mit „Neue Wortliste anlegen“ an oder mit hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1“ kann nicht in einer klassischen Wortliste gespeichert werden: es enthält %2, das Windows-1252 fehlt. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>„%1“ hat %2 Buchstaben; eine klassische Wortliste nimmt Wörter bis %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>die Definition von „%1“ hat %2 Zeichen; eine klassische Wortliste nimmt höchstens %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1“ enthält ein Zeichen, das kein gültiges Unicode ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>„%1“ hat %2 Buchstaben; eine Wortliste nimmt Wörter bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1“ braucht mehr als die %2 Bytes, die eine Wortliste für ein Wort speichert</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>die Definition von „%1“ hat %2 Zeichen; eine Wortliste nimmt höchstens %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>die Definition von „%1“ braucht mehr als die %2 Bytes, die eine Wortliste für eine Definition speichert</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Falsche Eintragsnummer %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; die schon geschriebenen Einträge konnten nicht zurückgenommen werden: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Zu viele Einträge: %1 fasst %2 Einträge, das Maximum einer Wortliste</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 ist nicht leer: daraus kann keine neue Liste werden</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Du musst eine Zielliste auswählen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Du musst eine Quellliste auswählen.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Die Quelldatei muss eine andere sein als die Zieldatei.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Die Zieldatei muss eine andere sein als die Quelldatei.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 zu %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 steht schon in %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 aus %2 gelöscht.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(kein Tipp)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: Lösungen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Wortliste drucken</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vokabeln: die Wörter und ihre Definitionen</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Rätsel: Lücken und Tipps, mit Lösungen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Vorschau…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>keine Wortliste geöffnet.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Die Wortliste kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Alle Wörter der Liste</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Zufällig gezogene Wörter</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Die Wörter, die die Klasse am häufigsten verfehlt hat</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Wie viele:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Ein Rätsel oder zufällig gezogene Wörter fallen mit derselben Nummer wieder gleich aus; sie steht unten auf dem Blatt.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Blattnummer:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Die im Editor markierten Wörter: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Das Arbeitsblatt wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Die Seiten werden vorbereitet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Die Liste enthält keine Wörter für ein Arbeitsblatt.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nicht in der Liste: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Im Editor sind keine Wörter markiert.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Die Klasse hat noch kein Wort dieser Liste verfehlt.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Für das Arbeitsblatt wurden keine Wörter gewählt.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>Aufruf: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>--translation oder --locale angeben, nicht beide</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>unbekannte Option „%1“; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1“ braucht einen Wert; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1“ ist kein gültiges UTF-8; dieses Werkzeug kann die Datei nicht benennen (erst umbenennen)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>unbekannter Befehl „%1“; siehe hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 kann nicht geschrieben werden; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 hat %2 Einträge; %3 weitere ergäben %4, und eine Wortliste fasst höchstens %5; nichts wurde importiert</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>Schreiben in %1 fehlgeschlagen: %2; nichts wurde importiert</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>Schreiben in %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 hat %2 Einträge; eine Wortliste fasst höchstens %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 Zeile %2: %3; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 hat %2 Zeilen; eine Wortliste fasst höchstens %3 Einträge; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: keine Wörter zum Hinzufügen</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 kann nicht verdichtet werden: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nicht verdichtet: %1 ist zu lang für eine Wortliste</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nicht verdichtet: %1 ist vielleicht keine Wortliste; --force verdichtet sie trotzdem</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>das Speichern von %1 meldete ein Problem (siehe oben)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>das Wort ist leer, also würde der Import die Zeile ablehnen; nicht geschrieben</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>ein Zeilenumbruch oder Tabulator darin wird als Leerzeichen geschrieben</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>kein Tabulator zwischen dem Wort und seiner Definition</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>das Wort ist leer</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 kann nicht in einer Wortliste gespeichert werden (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>das Wort „%1“ hat %2 Zeichen; höchstens %3 passen</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>die Definition von „%1“ hat %2 Zeichen; höchstens %3 passen</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>die Entität „&amp;%1;“ ist im Dokument nicht definiert, und nichts außerhalb wird gelesen</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>kein kvtml-Dokument: sein Wurzelelement ist &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>die Entität „%1“ soll aus „%2“ gelesen werden; nichts außerhalb des Dokuments wird gelesen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>kein Bezeichner hat das Gebietsschema „%1“ (die Gebietsschemas: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>kein Bezeichner steht vor den Einträgen, der sagt, welche Übersetzung das Wort ist; mit --translation angeben</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>das Dokument hat keine Einträge</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>kein Eintrag hat eine Übersetzung mit der ID „%1“ (die Bezeichner: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>Eintrag %1: ein Steuerzeichen darin wird als Leerzeichen geschrieben</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>Eintrag %1: seine Zeilenumbrüche, Tabulatoren oder Folgen von Leerzeichen kommen aus kvtml als einzelne Leerzeichen zurück</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>Eintrag %1: das Wort ist leer; der Import des Dokuments überspringt es</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>der Eintrag ohne ID in Zeile %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>Eintrag %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 hat %2 Bytes; ein kvtml-Dokument über %3 MB wird nicht gelesen; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nichts wurde importiert</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>er hat keine Übersetzung mit der ID „%1“</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 übersprungen</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: keine Wörter zum Hinzufügen: %2; nichts wurde importiert</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>Eintrag %1: Kennung %2 ist weder 0 (aktiv) noch -1 (gelöscht); er gilt als aktiv</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 Einträge: eine Wortliste fasst höchstens %2, also öffnet das Spiel sie nicht</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>unbekannte Art „%1“; vocabulary oder puzzle verwenden</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nichts wurde importiert</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nicht verdichtet: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>nur eines von --words, --random und --missed angeben</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: 1 Wort als Eintrag %2 hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: %n Wort als Eintrag %2 bis %3 hinzugefügt</numerusform>
            <numerusform>%1: %n Wörter als Einträge %2 bis %3 hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: 1 Wort als Eintrag %2 hinzugefügt; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: %n Wort als Einträge %2 bis %3 hinzugefügt; %4</numerusform>
            <numerusform>%1: %n Wörter als Einträge %2 bis %3 hinzugefügt; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n Eintrag vorher, %2 nachher; die Liste, wie sie war, liegt in %3</numerusform>
            <numerusform>%1: %n Einträge vorher, %2 nachher; die Liste, wie sie war, liegt in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: %n Eintrag aus %2 geschrieben</numerusform>
            <numerusform>%1: %n Einträge aus %2 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 übersprungen: %2 inaktiv, %n, der nicht passt</numerusform>
            <numerusform>%1 übersprungen: %2 inaktiv, %n, die nicht passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n von %2 passt nicht; nichts wurde importiert (--skip-unfit fügt die anderen hinzu)</numerusform>
            <numerusform>%1: %n von %2 passen nicht; nichts wurde importiert (--skip-unfit fügt die anderen hinzu)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>Bruchstück von %n Byte am Ende: es zählt als Eintrag %1</numerusform>
            <numerusform>Bruchstück von %n Bytes am Ende: es zählt als Eintrag %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>Bruchstück von %n Byte am Ende: kein Eintrag; das nächste hinzugefügte Wort überschreibt es</numerusform>
            <numerusform>Bruchstück von %n Bytes am Ende: kein Eintrag; das nächste hinzugefügte Wort überschreibt es</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n Eintrag, %1 aktiv, %2 gelöscht</numerusform>
            <numerusform>%n Einträge, %1 aktiv, %2 gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>der kvtml-Leser kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (eine mit --language L oder --unicode angelegte Liste nimmt jedes Alphabet und Wörter bis %1 Buchstaben)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml-Version %1 wird nicht gelesen; nur die Versionen 1.0 und 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1“ ist kein Sprachkürzel (wie de, pt-BR oder sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 ist eine %2; --language und --unicode wählen nur die Art einer neuen Liste (hangman-words convert macht eine Liste der anderen Art); nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 ist eine %2: sie wird eine klassische Liste, die keine Sprache hat; lassen Sie --language weg</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 gibt es schon; convert schreibt eine neue Liste und ändert keine andere</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n Wort passt nicht in eine %2; nichts wurde geschrieben</numerusform>
            <numerusform>%1: %n Wörter passen nicht in eine %2; nichts wurde geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n Wort aus %2, als %3</numerusform>
            <numerusform>%1: %n Wörter aus %2, als %3</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: hangman-words COMMAND ARGUMENTS

  list FILE          every record: number, live or deleted, word, definition (tab-separated)
  export FILE        the live records as word&lt;TAB&gt;definition lines; a warning for each record a line
                     cannot carry exactly (a blank word is left out)
  import [--language=L | --unicode] TEXT FILE
                     adds the word&lt;TAB&gt;definition lines of the UTF-8 file TEXT to the list FILE,
                     creating it; a line that does not fit stops the import before anything is written
                     (lines end in LF, CRLF or CR)
                     A new list is a classic one (Windows-1252, words of up to 11 letters); with
                     --language L (a BCP 47 tag: de, pt-BR) a Unicode list of that language (any
                     alphabet, words of up to 20 letters), with --unicode one of no language named.
                     A list that holds words keeps its kind
  convert [--language=L] LIST.DAT NEW.DAT
                     writes the live words of LIST.DAT to the new list NEW.DAT of the other kind: a
                     classic list becomes a Unicode list (of language L), a Unicode list a classic one;
                     a word that does not fit is named, and then nothing is written
  check FILE         reports a trailing fragment, flags other than 0 and -1, and more than 32767 records
  compact [--force] FILE
                     drops the deleted records as the game&apos;s save does; the list as it was goes to
                     DATABASE.BAK in the working directory; a file check finds problems in is left
                     alone unless --force is given
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     adds the active entries of a kvtml 2.0 document (KDE&apos;s word collections): the
                     text of translation N, or of the translation whose locale is L (--locale de also
                     takes de_AT when no translation is just de), by default the first identifier&apos;s,
                     as the word, its comment as the definition; an entry that does not fit stops the
                     import before anything is written, unless --skip-unfit, which adds the others;
                     each such entry is named
                     kvtml 1.0 documents are read too. A new list is a Unicode list of L with
                     --locale L, else a classic one
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     writes the live records as a kvtml 2.0 document titled T (default: the list&apos;s
                     file name), its one identifier with locale L (default: en)
                     A Unicode list&apos;s collection has the list&apos;s language unless --locale is given
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     writes a worksheet of the list as a PDF on the locale&apos;s paper (Letter in the
                     Americas and the Philippines, else A4), titled T (default: the list&apos;s name without
                     its extension), each page with a line for a name and a date. KIND vocabulary (the
                     default): a table of the words and their definitions, in the list&apos;s order; KIND
                     puzzle: the words in a shuffled order, as blanks to write in with their definitions
                     as clues, then a numbered answer key in the same order. The words are all the
                     list&apos;s, or with --words those named (separated by commas, in any case; one the
                     list lacks stops the command), with --random N drawn at random, with --missed the
                     N the class missed most (from the game&apos;s scores). A sheet left to chance has a
                     number at its foot: --seed with that number makes the same sheet again. A choice
                     of no words stops the command

An option that takes a value is given as --name=VALUE or --name VALUE; &quot;--&quot; ends the options.

Output is UTF-8; classic lists store Windows-1252, Unicode lists UTF-8. Exit status: 0 done, 1 failed or problems found, 2 bad usage.

Copyright (C) 2026 Larkspur. Free software under the GNU General Public License, version 3 or later
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); there is NO WARRANTY.
</source>
        <translation>Aufruf: hangman-words BEFEHL ARGUMENTE

  list FILE          jeder Eintrag: Nummer, aktiv oder gelöscht, Wort, Definition (durch Tabulatoren getrennt)
  export FILE        die aktiven Einträge als Zeilen Wort&lt;TAB&gt;Definition; eine Warnung für jeden Eintrag,
                     den eine Zeile nicht genau wiedergeben kann (ein leeres Wort fehlt)
  import [--language=L | --unicode] TEXT FILE
                     fügt die Zeilen Wort&lt;TAB&gt;Definition der UTF-8-Datei TEXT zur Liste FILE hinzu und legt
                     sie an; eine Zeile, die nicht passt, bricht den Import ab, bevor etwas geschrieben wird
                     (Zeilen enden mit LF, CRLF oder CR)
                     Eine neue Liste ist eine klassische (Windows-1252, Wörter bis 11 Buchstaben); mit
                     --language L (ein BCP-47-Kürzel: de, pt-BR) eine Unicode-Liste dieser Sprache (jedes
                     Alphabet, Wörter bis 20 Buchstaben), mit --unicode eine ohne genannte Sprache.
                     Eine Liste, die Wörter enthält, behält ihre Art
  convert [--language=L] LIST.DAT NEW.DAT
                     schreibt die aktiven Wörter von LIST.DAT in die neue Liste NEW.DAT der anderen Art:
                     eine klassische Liste wird eine Unicode-Liste (der Sprache L), eine Unicode-Liste eine
                     klassische; ein Wort, das nicht passt, wird genannt, und dann wird nichts geschrieben
  check FILE         meldet ein Bruchstück am Ende, Kennungen außer 0 und -1 und mehr als 32767 Einträge
  compact [--force] FILE
                     entfernt die gelöschten Einträge wie das Speichern im Spiel; die Liste wie sie war
                     kommt nach DATABASE.BAK im Arbeitsverzeichnis; eine Datei, in der check Probleme
                     findet, bleibt unberührt, außer mit --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     fügt die aktiven Einträge eines kvtml-2.0-Dokuments hinzu (KDEs Wortsammlungen): den
                     Text der Übersetzung N oder der Übersetzung mit dem Gebietsschema L (--locale de nimmt
                     auch de_AT, wenn keine Übersetzung genau de ist), sonst die des ersten Bezeichners,
                     als Wort, ihren Kommentar als Definition; ein Eintrag, der nicht passt, bricht den
                     Import ab, bevor etwas geschrieben wird, außer mit --skip-unfit, das die anderen
                     hinzufügt; jeder solche Eintrag wird genannt
                     kvtml-1.0-Dokumente werden auch gelesen. Eine neue Liste ist mit --locale L eine
                     Unicode-Liste von L, sonst eine klassische
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     schreibt die aktiven Einträge als kvtml-2.0-Dokument mit dem Titel T (sonst der
                     Dateiname der Liste), sein einziger Bezeichner mit dem Gebietsschema L (sonst en)
                     Die Sammlung einer Unicode-Liste hat deren Sprache, außer mit --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     schreibt ein Arbeitsblatt der Liste als PDF auf dem Papier des Gebietsschemas
                     (Letter in Amerika und auf den Philippinen, sonst A4) mit dem Titel T (sonst der
                     Name der Liste ohne Endung), jede Seite mit einer Zeile für Name und Datum. KIND
                     vocabulary (Vorgabe): eine Tabelle der Wörter und ihrer Definitionen in der
                     Reihenfolge der Liste; KIND puzzle: die Wörter gemischt, als Lücken zum Ausfüllen
                     mit ihren Definitionen als Hinweisen, danach nummerierte Lösungen in derselben
                     Reihenfolge. Die Wörter sind alle der Liste, oder mit --words die genannten (durch
                     Kommas getrennt, Groß- und Kleinschreibung egal; eines, das der Liste fehlt, bricht
                     den Befehl ab), mit --random N zufällig gezogene, mit --missed die N, die die Klasse
                     am häufigsten verfehlt hat (aus den Punkten des Spiels). Ein Blatt, das der Zufall
                     mitbestimmt, trägt unten eine Nummer: --seed mit dieser Nummer macht dasselbe Blatt
                     wieder. Eine Wahl ohne Wörter bricht den Befehl ab

Eine Option mit Wert wird als --name=WERT oder --name WERT angegeben; „--“ beendet die Optionen.

Ausgabe in UTF-8; klassische Listen speichern Windows-1252, Unicode-Listen UTF-8. Rückgabewert: 0 erledigt, 1 fehlgeschlagen oder Probleme
gefunden, 2 falscher Aufruf.

Copyright (C) 2026 Larkspur. Freie Software unter der GNU General Public License, Version 3 oder später
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); OHNE JEDE GEWÄHRLEISTUNG.
</translation>
    </message>
</context>
<context>
    <name>wendle-hangman</name>
    <message>
        <source>usage: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           play this word list instead of the one played last; the game remembers it
  --backups-in-data-folder
                     keep the backups of saved lists in ~/.local/share/Hangman instead of the
                     working directory (the desktop menu starts the game this way)
  --help             show this text
  --version          show the version
</source>
        <translation>Aufruf: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           diese Wortliste spielen statt der zuletzt gespielten; das Spiel merkt sie sich
  --backups-in-data-folder
                     die Sicherungen gespeicherter Listen in ~/.local/share/Hangman statt im
                     Arbeitsverzeichnis ablegen (so startet das Desktop-Menü das Spiel)
  --help             diesen Text zeigen
  --version          die Version zeigen
</translation>
    </message>
</context>
</TS>
