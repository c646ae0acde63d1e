<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Despre Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Pictograma Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>e-mail: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>În timpul jocului, tasta F2 citește cuvântul de până acum, încercările greșite și literele folosite.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Cuvântul nu a fost găsit</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Cuvânt:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Cuvânt</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definiție:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definiție</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Adaugă în lista sursă</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Adaugă în lista de destinație</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Spânzurătoarea</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Felicitări</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>FELICITĂRI!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>CUVÂNT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIȚIE:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>O mână cu degetul mare ridicat</translation>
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
        <translation>Scrie un nume pentru fișierul nou</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Trebuie să scrii numele fișierului nou.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 există deja. Se deschide fișierul existent.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Creează o listă nouă de cuvinte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Creează scriind cuvinte</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Creează copiind cuvinte din altă listă</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Listă într-o limbă (orice alfabet, cuvinte de până la 20 de litere)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Limba listei</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 sau %2. Ales, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transfer de cuvinte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Deschide lista &amp;sursă</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Deschide lista de &amp;destinație</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista sursă:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destinație:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinație</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Lista sursă</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Lista de destinație</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Lista sursă, %1. Lista de destinație, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nicio potrivire.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 a fost șters.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 a fost modificat.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 a fost adăugat în %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Reîncarci lista de cuvinte, așa cum este acum?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Nicio listă de cuvinte nu este deschisă. Alege mai întâi una din Fișier &gt; Deschide.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Editorul listei de cuvinte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Tipărește lista de cuvinte…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de cuvinte</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Cuvânt</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definiție</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Eroare de acces la cale sau fișier (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Eroare de intrare/ieșire a dispozitivului (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Fișierul nu a fost găsit (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Permisiune refuzată (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Apel de procedură sau argument nevalid: textul conține un caracter pe care o listă de cuvinte nu îl poate stoca</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disc plin (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nume sau număr de fișier greșit: lista de cuvinte nu este deschisă</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Eroare de acces la cale sau fișier (%1 este %2, nu un fișier: nu a fost deschis)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nu s-a scris nimic.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 s-a schimbat: alt program l-a înlocuit după ce a fost deschis aici.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 a dispărut: alt program l-a șters sau mutat după ce a fost deschis aici.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 s-a schimbat: alt program l-a scurtat după ce a fost citit aici.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 s-a schimbat: alt program a scris în el după ce a fost citit aici.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Permisiune refuzată (%1 este folosit de alt program%2: este deschis aici doar pentru joc)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Apel de procedură sau argument nevalid: primul cuvânt din %1 ar începe așa cum începe o listă într-o limbă, iar lista nu ar mai putea fi citită așa cum este</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Fișiere de date (*.DAT)|*.DAT|Toate fișierele (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Poți folosi butonul Indiciu.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n spațiu gol</numerusform>
            <numerusform>%n spații goale</numerusform>
            <numerusform>%n de spații goale</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>spațiu</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 a fost deja folosită.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Niciun joc.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n din %1 încercări greșite.</numerusform>
            <numerusform>%n din %1 încercări greșite.</numerusform>
            <numerusform>%n din %1 încercări greșite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> în %n cuvânt</numerusform>
            <numerusform> în %n cuvinte</numerusform>
            <numerusform> în %n de cuvinte</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Niciun joc. Lista trebuie să aibă cel puțin două cuvinte.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Joc nou, %n literă</numerusform>
            <numerusform>Joc nou, %n litere</numerusform>
            <numerusform>Joc nou, %n de litere</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Corect, %1. Până acum, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Greșit, %1. Până acum, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Până acum, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Greșit, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Litere folosite, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 prezintă Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Creează o listă nouă de cuvinte</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Alege o listă de cuvinte</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Reîncepe &amp;jocul</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Dezvăluie cuvântul</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Introdu un cuvânt &amp;secret…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>Sc&amp;oruri…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Echipe…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>&amp;Meci nou</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Limită de timp</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Fără</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 de secunde</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minut</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minute</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minute</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minute</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>S&amp;unete</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>I&amp;ndicii</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Activează indiciile</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Când apar</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Activează &amp;tastatura</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Literele cu diacritice se g&amp;hicesc cu litera simplă</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Colorează literele &amp;bune și greșite</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Arată încercările &amp;rămase</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Editează lista de cuvinte</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Transferă cuvinte</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Ecran &amp;complet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Cum se joacă</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Subiecte de ajutor</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Asistență &amp;tehnică</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Despre Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Model de fundal</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Indiciu</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Lista nu are niciun indiciu pentru acest cuvânt.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Lista ta are mai puțin de 2 cuvinte. Ca să joci, alege o listă cu cel puțin 2 cuvinte.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>La câte încercări rămase apar indiciile? (0 dezactivează indiciile, la 10 sunt mereu disponibile)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Introdu un cuvânt secret</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Timpul a expirat.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Litera %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>A mai rămas %n încercare</numerusform>
            <numerusform>Au mai rămas %n încercări</numerusform>
            <numerusform>Au mai rămas %n de încercări</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Timp rămas: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>La rând: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n din %1 încercări greșite</numerusform>
            <numerusform>%n din %1 încercări greșite</numerusform>
            <numerusform>%n din %1 încercări greșite</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, activat</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, dezactivat</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>La rând, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Timp rămas, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Subiect fără titlu</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Cuprins</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Cuvinte cheie</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Scrie un cuvânt, apoi alege-l din listă:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Cuprins</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Că&amp;utare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Ne pare rău, nu există subiectul de ajutor cu numărul %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Format de fișier greșit (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>antetul listei este trunchiat</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>lista a fost creată de o versiune mai nouă a acestui program</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>antetul listei este deteriorat</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>listă clasică</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>listă Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>listă Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>listă Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>o legătură simbolică</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>un fișier mult prea mare pentru un blocaj</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, procesul %2 pe %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 are %2 înregistrări; o listă de cuvinte are cel mult %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nu este numită nicio listă de cuvinte</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Lista de cuvinte %1 nu poate fi deschisă: este %2, nu un fișier. A fost lăsată așa cum este.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Lista de cuvinte %1 nu poate fi deschisă: are mai mult de %2 înregistrări. A fost lăsată așa cum este.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Permisiune refuzată (%1 nu a putut fi făcut la fel de privat ca lista)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Lista de cuvinte %1 este folosită de alt program (%2).<byte value="xd"/>Este deschisă aici doar pentru joc: cuvintele ei nu pot fi adăugate, modificate sau șterse aici până când acel program o închide.<byte value="xd"/>Dacă acel program nu mai rulează, șterge %3 și deschide lista din nou.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Lista este deschisă aici doar pentru joc.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 nu poate fi editată: blocajul ei %2 este %3, nu un fișier de blocaj; șterge %2 ca să editezi lista</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 nu poate fi editată: blocajul ei %2 a fost lăsat de un program care nu mai rulează (%3) și aparține utilizatorului %4, așa că nu poate fi șters de aici; roagă-l pe %4 sau pe un administrator să îl șteargă</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Lista de cuvinte %1 nu poate fi deschisă: %2. A fost lăsată așa cum este.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Echipa %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versiunea %1 pentru %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Ne pare rău, ajutorul nu este disponibil: fișierul de ajutor %1 nu a putut fi citit.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Ne pare rău, ajutorul nu este disponibil: fișierul de ajutor %1 nu conține niciun subiect.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Arată</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Cuvânt:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definiție (indiciul, poate rămâne goală):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Echipe</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Joacă în echipe, pe rând, cuvânt cu cuvânt</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Numărul de echipe:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Echipa %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>un FIFO (o conductă cu nume)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispozitiv de caractere</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispozitiv de blocuri</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dosar</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nu un fișier obișnuit</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Cuvântul, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Cuvântul, %1. Definiție, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 are mai mult de %2 octeți: nu a fost citit</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 nu a putut fi citit ca scoruri și nici pus deoparte</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>dosarul %1 nu poate fi creat</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Scoruri</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Acest meci</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>De când a fost deschisă lista</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Toate jocurile cu această listă</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Cuvintele ratate cel mai des</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Cuvânt</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>De câte ori</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Șterge scorurile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Nicio listă de cuvinte nu este deschisă.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista de cuvinte: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Victorii: %1    Înfrângeri: %2    Victorii la rând: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Victorii: %1    Înfrângeri: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Scorurile anterioare ale acestei liste nu au putut fi citite; sunt păstrate în %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Scorurile nu au putut fi păstrate: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>această listă</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Ștergi scorurile și cuvintele ratate pentru %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Scorurile nu au putut fi șterse: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Lista de cuvinte, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>De când a fost deschisă lista, victorii %1, înfrângeri %2, victorii la rând %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Toate jocurile cu această listă, victorii %1, înfrângeri %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Scrie un cuvânt.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Un cuvânt poate avea cel mult %1 caractere.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>O definiție poate avea cel mult %1 de caractere.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>O listă de cuvinte nu poate păstra acest text.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Fișierul de setări %1 este %2, nu un fișier, așa că nu a fost citit. Jocul pornește cu setările implicite, iar schimbările lor nu vor fi păstrate.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Spânzurătoarea</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Păcat</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>O față cu gura dreaptă</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>PĂCAT!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>CUVÂNT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIȚIE:</translation>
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
        <translation>Lista de cuvinte %1 nu există.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 este un dosar, nu o listă de cuvinte.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 este %2, nu o listă de cuvinte.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Lista de cuvinte %1 nu poate fi citită.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Lista de cuvinte %1 are mai mult de %2 înregistrări, mai mult decât poate cuprinde o listă de cuvinte.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Lista de cuvinte de exemplu %1 lipsește.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Lista de cuvinte de exemplu nu a putut fi copiată în %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>S-a ales Anulează.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Deschide lista de exemplu, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Bine ai venit la Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bine ai venit la Wendle Hangman. Înainte să începi, deschide o listă de cuvinte. Alege o opțiune de mai jos.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Deschide lista de exemplu, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Alege o listă de deschis</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Creează o listă nouă</translation>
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
            <numerusform>A mai rămas %n secundă</numerusform>
            <numerusform>Au mai rămas %n secunde</numerusform>
            <numerusform>Au mai rămas %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>A mai rămas %n minut</numerusform>
            <numerusform>Au mai rămas %n minute</numerusform>
            <numerusform>Au mai rămas %n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>O listă într-o limbă acceptă orice alfabet și cuvinte de până la %1 de litere: creează una cu „Creează o listă nouă de cuvinte” sau cu hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1” nu poate fi stocat într-o listă de cuvinte clasică: conține %2, care lipsește din Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>„%1” are %2 litere; o listă de cuvinte clasică acceptă cuvinte de cel mult %3 litere. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>definiția lui „%1” are %2 caractere; o listă de cuvinte clasică acceptă cel mult %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1” conține un caracter care nu este Unicode valid</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>„%1” are %2 litere; o listă de cuvinte acceptă cuvinte de cel mult %3 litere</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1” ocupă mai mult decât cei %2 octeți pe care o listă de cuvinte îi stochează pentru un cuvânt</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>definiția lui „%1” are %2 caractere; o listă de cuvinte acceptă cel mult %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>definiția lui „%1” ocupă mai mult decât cei %2 octeți pe care o listă de cuvinte îi stochează pentru o definiție</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Număr de înregistrare greșit: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Prea multe înregistrări: %1 are %2 înregistrări, cele mai multe pe care le poate avea o listă de cuvinte</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; înregistrările deja scrise nu au putut fi anulate: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 nu este gol: nu poate deveni o listă nouă</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Trebuie să alegi o listă de destinație.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Trebuie să alegi o listă sursă.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Fișierul sursă trebuie să fie diferit de fișierul de destinație.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Fișierul de destinație trebuie să fie diferit de fișierul sursă.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 a fost adăugat în %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 este deja în %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 a fost șters din %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 din %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Fișa %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(fără indiciu)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Cuvânt</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definiție</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: răspunsuri</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nu poate fi scris: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>paginile nu au putut fi desenate</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Tipărește lista de cuvinte</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fișă de lucru</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vocabular: cuvintele și definițiile lor</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Completare: spații libere și indicii, cu răspunsuri</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Cuvinte</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Toate cuvintele listei</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Cuvinte alese la întâmplare</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Cuvintele ratate cel mai des de clasă</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Câte:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Un exercițiu de completare sau cuvintele alese la întâmplare ies la fel cu același număr; acesta este tipărit jos pe fișă.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titlu:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Numărul fișei:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tipărește…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Previzualizare…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvează ca PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Cuvintele selectate în editor: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>nicio listă de cuvinte nu este deschisă.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Lista de cuvinte nu poate fi citită: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 din %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Fișa de lucru nu a putut fi tipărită.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fișiere PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salvează fișa de lucru ca PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Fișa de lucru a fost salvată ca %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Se pregătesc paginile…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Lista nu are cuvinte de pus pe o fișă de lucru.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nu sunt în listă: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Niciun cuvânt nu este selectat în editor.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Clasa nu a ratat încă niciun cuvânt din această listă.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Nu a fost ales niciun cuvânt pentru fișa de lucru.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nu se poate deschide %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 nu poate fi scris; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 are %2 înregistrări; încă %3 ar face %4, iar o listă de cuvinte are cel mult %5; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>scrierea în %1 a eșuat: %2; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>scrierea în %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nu se poate citi %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 are %2 înregistrări; o listă de cuvinte are cel mult %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>înregistrarea %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 linia %2: %3; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 are %2 linii; o listă de cuvinte are cel mult %3 înregistrări; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: niciun cuvânt de adăugat</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: s-a adăugat 1 cuvânt ca înregistrarea %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: s-a adăugat %n cuvânt ca înregistrările %2–%3</numerusform>
            <numerusform>%1: s-au adăugat %n cuvinte ca înregistrările %2–%3</numerusform>
            <numerusform>%1: s-au adăugat %n de cuvinte ca înregistrările %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>nu se poate compacta %1: fișierul nu a fost găsit</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>necompactat: %1 este prea lung pentru o listă de cuvinte</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>necompactat: %1 s-ar putea să nu fie o listă de cuvinte; --force îl compactează oricum</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>necompactat: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>salvarea lui %1 a raportat o problemă (mai sus)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>cuvântul este gol, deci importul ar refuza linia; nu s-a scris</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>un sfârșit de linie sau un tab din el se scrie ca spațiu</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>nu este UTF-8 valid</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>niciun tab între cuvânt și definiția lui</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>cuvântul este gol</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 nu poate fi stocat într-o listă de cuvinte (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>cuvântul „%1” are %2 caractere; încap cel mult %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>definiția lui „%1” are %2 caractere; încap cel mult %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linia %1, coloana %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entitatea „&amp;%1;” nu este definită în document și nu se citește nimic din afara lui</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>nu este un document kvtml: elementul lui rădăcină este &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entitatea „%1” este declarată ca fiind citită din „%2”; nu se citește nimic din afara documentului</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciuna)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>niciun identificator nu are localizarea „%1” (localizările: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>niciun identificator nu vine înaintea intrărilor ca să spună care traducere este cuvântul; numește-o cu --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>documentul nu are intrări</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>nicio intrare nu are o traducere cu id-ul „%1” (identificatorii: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>înregistrarea %1: un caracter de control din ea se scrie ca spațiu</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>înregistrarea %1: sfârșiturile de linie, taburile sau șirurile de spații din ea revin din kvtml ca spații simple</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>înregistrarea %1: cuvântul este gol; importul documentului o sare</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>intrarea fără id de la linia %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>intrarea %1 (linia %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 are %2 octeți; un document kvtml de peste %3 MB nu se citește; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nu are nicio traducere cu id-ul „%1”</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>sărite: 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: niciun cuvânt de adăugat: %2; nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: s-a adăugat 1 cuvânt ca înregistrarea %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: s-a adăugat %n cuvânt ca înregistrările %2–%3; %4</numerusform>
            <numerusform>%1: s-au adăugat %n cuvinte ca înregistrările %2–%3; %4</numerusform>
            <numerusform>%1: s-au adăugat %n de cuvinte ca înregistrările %2–%3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>înregistrarea %1: marcajul %2 nu este nici 0 (activă), nici -1 (ștearsă); se citește ca activă</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 înregistrări: o listă de cuvinte are cel mult %2, deci jocul nu o va deschide</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>utilizare: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>dă --translation sau --locale, nu pe amândouă</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>opțiune necunoscută „%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1” are nevoie de o valoare; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1” nu este UTF-8 valid; acest instrument nu poate numi acel fișier (redenumește-l mai întâi)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>comandă necunoscută „%1”; vezi hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memorie epuizată</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 primește un număr întreg de la %2 la %3, nu „%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>dă una singură dintre --words, --random și --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>tip necunoscut „%1”; folosește vocabulary sau puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n înregistrare înainte, %2 după; lista așa cum era se află în %3</numerusform>
            <numerusform>%1: %n înregistrări înainte, %2 după; lista așa cum era se află în %3</numerusform>
            <numerusform>%1: %n de înregistrări înainte, %2 după; lista așa cum era se află în %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: s-a scris %n intrare din %2</numerusform>
            <numerusform>%1: s-au scris %n intrări din %2</numerusform>
            <numerusform>%1: s-au scris %n de intrări din %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>sărite: %1; inactive: %2, care nu încap: %n</numerusform>
            <numerusform>sărite: %1; inactive: %2, care nu încap: %n</numerusform>
            <numerusform>sărite: %1; inactive: %2, care nu încap: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n din %2 nu încape; nu s-a importat nimic (--skip-unfit le adaugă pe celelalte)</numerusform>
            <numerusform>%1: %n din %2 nu încap; nu s-a importat nimic (--skip-unfit le adaugă pe celelalte)</numerusform>
            <numerusform>%1: %n din %2 nu încap; nu s-a importat nimic (--skip-unfit le adaugă pe celelalte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n intrare</numerusform>
            <numerusform>%n intrări</numerusform>
            <numerusform>%n de intrări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>fragment final de %n octet: contează ca înregistrarea %1</numerusform>
            <numerusform>fragment final de %n octeți: contează ca înregistrarea %1</numerusform>
            <numerusform>fragment final de %n de octeți: contează ca înregistrarea %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragment final de %n octet: nu este o înregistrare; următorul cuvânt adăugat se scrie peste el</numerusform>
            <numerusform>fragment final de %n octeți: nu este o înregistrare; următorul cuvânt adăugat se scrie peste el</numerusform>
            <numerusform>fragment final de %n de octeți: nu este o înregistrare; următorul cuvânt adăugat se scrie peste el</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n înregistrare, active: %1, șterse: %2</numerusform>
            <numerusform>%n înregistrări, active: %1, șterse: %2</numerusform>
            <numerusform>%n de înregistrări, active: %1, șterse: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nu se poate încărca cititorul kvtml: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nu se poate porni %1: %2</translation>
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
        <translation>utilizare: hangman-words COMANDĂ ARGUMENTE

  list FILE          fiecare înregistrare: număr, activă sau ștearsă, cuvânt, definiție (separate prin tab)
  export FILE        înregistrările active ca linii cuvânt&lt;TAB&gt;definiție; un avertisment pentru fiecare
                     înregistrare pe care o linie nu o poate reda exact (un cuvânt gol este omis)
  import [--language=L | --unicode] TEXT FILE
                     adaugă liniile cuvânt&lt;TAB&gt;definiție din fișierul UTF-8 TEXT în lista FILE, creând-o;
                     o linie care nu încape oprește importul înainte să se scrie ceva
                     (liniile se termină în LF, CRLF sau CR)
                     O listă nouă este clasică (Windows-1252, cuvinte de până la 11 litere); cu
                     --language L (o etichetă BCP 47: de, pt-BR) o listă Unicode în acea limbă (orice
                     alfabet, cuvinte de până la 20 de litere), cu --unicode una fără limbă indicată.
                     O listă care conține deja cuvinte își păstrează tipul
  convert [--language=L] LIST.DAT NEW.DAT
                     scrie cuvintele active din LIST.DAT în lista nouă NEW.DAT de celălalt tip: o listă
                     clasică devine listă Unicode (în limba L), o listă Unicode una clasică; un cuvânt care
                     nu încape este numit și atunci nu se scrie nimic
  check FILE         raportează un fragment final, marcaje altele decât 0 și -1 și peste 32767 înregistrări
  compact [--force] FILE
                     elimină înregistrările șterse, așa cum face salvarea din joc; lista așa cum era
                     ajunge în DATABASE.BAK din directorul de lucru; un fișier în care check găsește
                     probleme rămâne neatins, în afară de cazul în care se dă --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     adaugă intrările active ale unui document kvtml 2.0 (colecțiile de cuvinte KDE):
                     ca și cuvânt, textul traducerii N sau al traducerii cu localizarea L (--locale de
                     ia și de_AT când nicio traducere nu este chiar de), implicit al primului
                     identificator, iar comentariul ei ca definiție; o intrare care nu încape oprește
                     importul înainte să se scrie ceva, în afară de cazul --skip-unfit, care le adaugă
                     pe celelalte; fiecare astfel de intrare este numită
                     Sunt citite și documentele kvtml 1.0. O listă nouă este o listă Unicode în limba L
                     cu --locale L, altfel una clasică
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     scrie înregistrările active ca document kvtml 2.0 cu titlul T (implicit numele
                     fișierului listei), cu singurul lui identificator cu localizarea L (implicit en)
                     Colecția unei liste Unicode are limba listei, dacă nu se dă --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     scrie o fișă de lucru din listă ca PDF pe hârtia localizării (Letter în cele două
                     Americi și în Filipine, altfel A4), cu titlul T (implicit numele listei fără
                     extensie), fiecare pagină cu un rând pentru nume și dată. KIND vocabulary
                     (implicit): un tabel cu cuvintele și definițiile lor, în ordinea listei; KIND
                     puzzle: cuvintele în ordine amestecată, ca spații libere de completat cu definițiile
                     ca indicii, apoi răspunsurile numerotate în aceeași ordine. Cuvintele sunt toate
                     cele ale listei, sau cu --words cele numite (separate prin virgule, fără să conteze
                     literele mari sau mici; unul care lipsește din listă oprește comanda), cu --random
                     N alese la întâmplare, cu --missed cele N ratate cel mai des de clasă (din scorurile
                     jocului). O fișă lăsată la voia întâmplării are un număr jos: --seed cu acel număr
                     face din nou aceeași fișă. O alegere fără niciun cuvânt oprește comanda

O opțiune care primește o valoare se dă ca --nume=VALOARE sau --nume VALOARE; „--” încheie opțiunile.

Ieșirea este în UTF-8; listele clasice stochează Windows-1252, listele Unicode UTF-8. Cod de ieșire:
0 gata, 1 eșec sau probleme găsite, 2 utilizare greșită.

Copyright (C) 2026 Larkspur. Software liber sub GNU General Public License, versiunea 3 sau ulterioară
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); FĂRĂ NICIO GARANȚIE.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (o listă creată cu --language L sau --unicode acceptă orice alfabet și cuvinte de până la %1 de litere)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>versiunea kvtml %1 nu este citită; sunt citite doar versiunile 1.0 și 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1” nu este o etichetă de limbă (precum de, pt-BR sau sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 este o %2; --language și --unicode aleg doar tipul unei liste noi (hangman-words convert face o listă de celălalt tip); nu s-a importat nimic</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 este o %2: devine o listă clasică, care nu are limbă; omite --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 există; convert scrie o listă nouă și nu modifică nicio alta</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n cuvânt nu încape într-o %2; nu s-a scris nimic</numerusform>
            <numerusform>%1: %n cuvinte nu încap într-o %2; nu s-a scris nimic</numerusform>
            <numerusform>%1: %n de cuvinte nu încap într-o %2; nu s-a scris nimic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n cuvânt din %2, ca %3</numerusform>
            <numerusform>%1: %n cuvinte din %2, ca %3</numerusform>
            <numerusform>%1: %n de cuvinte din %2, ca %3</numerusform>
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
        <translation>utilizare: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           joacă această listă de cuvinte în locul celei jucate ultima dată; jocul o reține
  --backups-in-data-folder
                     păstrează copiile de siguranță ale listelor salvate în ~/.local/share/Hangman în loc
                     de directorul de lucru (așa pornește jocul meniul desktopului)
  --help             arată acest text
  --version          arată versiunea
</translation>
    </message>
</context>
</TS>
