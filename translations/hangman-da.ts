<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Om Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Ikon for Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>E-mail: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Under et spil siger F2 ordet indtil nu, de forkerte gæt og de brugte bogstaver.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Ordet blev ikke fundet</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Ord:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Forklaring:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Forklaring</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Føj til kildelisten</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Føj til mållisten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Galgespil</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Tillykke</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>TILLYKKE!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>FORKLARING:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>En hånd med tommelfingeren i vejret</translation>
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
        <translation>Skriv et navn til den nye fil</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Du skal skrive et navn til den nye fil.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 findes allerede. Den eksisterende fil åbnes.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Opret en ny ordliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Skriv ord ind</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Overfør ord fra en anden ordliste</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>En liste på et sprog (alle alfabeter, ord på op til 20 bogstaver)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Listens sprog</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 eller %2. Valgt, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Overfør ord</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Åbn &amp;kildeliste</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Åbn &amp;målliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Kildeliste:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Målliste:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Kildeliste</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Målliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Kildeliste, %1. Målliste, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Intet fundet.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 er slettet.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 er ændret.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 er føjet til %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Vil du indlæse ordlisten igen, som den er nu?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Ingen ordliste er åben. Vælg først en med Filer &gt; Åbn.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Ordlisteredigering</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åbn</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Udskriv ordliste…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Ordliste</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Ordliste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Forklaring</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Fejl ved adgang til sti eller fil (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Ind/ud-fejl på enheden (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Filen blev ikke fundet (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Adgang nægtet (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Ugyldigt procedurekald eller argument: teksten har et tegn, der ikke kan gemmes i en ordliste</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disken er fuld (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Forkert filnavn eller filnummer: ordlisten er ikke åben</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Fejl ved adgang til sti eller fil (%1 er %2, ikke en fil: den blev ikke åbnet)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 er ændret: et andet program erstattede den, efter at den blev åbnet her.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 er væk: et andet program slettede eller flyttede den, efter at den blev åbnet her.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 er ændret: et andet program gjorde den kortere, efter at den blev læst her.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 er ændret: et andet program skrev i den, efter at den blev læst her.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Adgang nægtet (%1 bruges af et andet program%2: den er kun åben til at spille her)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Ugyldigt procedurekald eller argument: det første ord i %1 ville begynde, som en liste på et sprog begynder, og listen ville ikke længere kunne læses, som den er</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datafiler (*.DAT)|*.DAT|Alle filer (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Du kan bruge »Vis tip«.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n tom plads</numerusform>
            <numerusform>%n tomme pladser</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>mellemrum</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 er allerede brugt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Intet spil.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n af %1 forkerte gæt.</numerusform>
            <numerusform>%n af %1 forkerte gæt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> i %n ord</numerusform>
            <numerusform> i %n ord</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Intet spil. Listen skal have mindst to ord.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nyt spil, %n bogstav</numerusform>
            <numerusform>Nyt spil, %n bogstaver</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Rigtigt, %1. Ordet indtil nu, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Forkert, %1. Ordet indtil nu, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Ordet indtil nu, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Forkert, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Brugte bogstaver, %1.</translation>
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
        <translation>%1 præsenterer Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Opret ny ordliste</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Vælg ordliste</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Genstart spillet</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Afslø&amp;r ordet</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Skriv et &amp;hemmeligt ord…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Stilling…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Ho&amp;ld…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Ny &amp;kamp</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Tidsgrænse</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Fra</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekunder</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minut</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minutter</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minutter</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minutter</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>L&amp;yde</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>T&amp;ips</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Slå tips til</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Hvornår de vises</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Slå tastat&amp;ur til</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Bogstaver me&amp;d accent gættes som bogstavet uden accent</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Farv rigtige og forkerte bogstaver</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Vis rest&amp;erende gæt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Rediger ordliste</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Overfør ord</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Fuld skærm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>Sådan &amp;spiller du</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hjælpeemner</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Teknisk support</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Om Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Baggrundsmønster</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Vis tip</translation>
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
        <translation>Ordet har intet tip i listen.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Din ordliste har færre end 2 ord. Vælg en ordliste med mindst 2 ord for at spille.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Ved hvor mange resterende gæt skal tips komme frem? (0 slår tips fra, ved 10 er de der altid)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Skriv et hemmeligt ord</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tiden er gået.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Bogstavet %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n gæt tilbage</numerusform>
            <numerusform>%n gæt tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tid tilbage: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Tur: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n af %1 forkerte gæt</numerusform>
            <numerusform>%n af %1 forkerte gæt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, til</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, fra</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Tur, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Tid tilbage, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Emne uden titel</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stikord</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Skriv et ord, og vælg det så på listen:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Der er desværre intet hjælpeemne med nummer %1.</translation>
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
        <translation>Forkert filformat (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>listens hoved er afkortet</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>listen er lavet af en nyere version af dette program</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>listens hoved er beskadiget</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klassisk liste</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode-liste</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode-liste: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode-liste: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>et symbolsk link</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>en fil, der er alt for stor til en lås</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, proces %2 på %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>et program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 har %2 poster; en ordliste kan højst rumme %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Ingen ordliste er angivet</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Ordlisten %1 kan ikke åbnes: den er %2, ikke en fil. Den er ikke ændret.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Ordlisten %1 kan ikke åbnes: den har mere end %2 poster. Den er ikke ændret.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Adgang nægtet (%1 kunne ikke gøres lige så privat som listen)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Ordlisten %1 bruges af et andet program (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 kan ikke redigeres: dens lås %2 er %3, ikke en låsefil; fjern %2 for at redigere listen</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 kan ikke redigeres: dens lås %2 blev efterladt af et program, der ikke kører længere (%3), og den tilhører brugeren %4, så den kan ikke fjernes herfra; bed %4 eller en administrator om at slette den</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Ordlisten %1 kan ikke åbnes: %2. Den er ikke ændret.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Hold %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 til %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Hjælpen er desværre ikke tilgængelig: hjælpefilen %1 kunne ikke læses.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Hjælpen er desværre ikke tilgængelig: hjælpefilen %1 har ingen hjælpeemner.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Ord:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Forklaring (tippet, må være tom):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Spil i hold, på skift ord for ord</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Antal hold:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Hold %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>en FIFO (en navngiven pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>en tegnenhed</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>en blokenhed</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>en mappe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en sokkel</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en almindelig fil</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Ordet, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Ordet, %1. Forklaring, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 er større end %2 byte: den blev ikke læst</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 kunne hverken læses som stilling eller lægges til side</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan ikke oprette mappen %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Stilling</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Denne kamp</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Siden listen blev åbnet</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Alle spil med denne liste</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Ord, der oftest blev gættet forkert</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Gange forkert</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Nulstil stilling</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Ingen ordliste er åben.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Ordliste: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Vundet: %1    Tabt: %2    Sejre i træk: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Vundet: %1    Tabt: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Tidligere stilling for listen kunne ikke læses; den ligger i %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Stillingen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>denne liste</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Vil du nulstille stillingen og de forkerte ord for %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Stillingen kunne ikke nulstilles: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Ordliste, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Siden listen blev åbnet, vundet %1, tabt %2, sejre i træk %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Alle spil med denne liste, vundet %1, tabt %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Skriv et ord.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Et ord har højst %1 tegn.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>En forklaring har højst %1 tegn.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Denne tekst kan ikke gemmes i en ordliste.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Indstillingsfilen %1 er %2, ikke en fil, så den blev ikke læst. Spillet starter med standardindstillingerne, og ændringer i dem bliver ikke gemt.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Galgespil</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Øv</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Et ansigt med lige mund</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ØV!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>FORKLARING:</translation>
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
        <translation>Ordlisten %1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 er en mappe, ikke en ordliste.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 er %2, ikke en ordliste.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Ordlisten %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Ordlisten %1 har mere end %2 poster, mere end en ordliste kan rumme.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Eksempellisten %1 mangler.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Eksempellisten kunne ikke kopieres til %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuller blev valgt.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Åbn eksempellisten, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Velkommen til Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Velkommen til Wendle Hangman. Før du starter, skal du åbne en ordliste. Vælg nedenfor.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Åbn eksempellisten, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Vælg en ordliste at åbne</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Opret en ny ordliste</translation>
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
            <numerusform>%n sekund tilbage</numerusform>
            <numerusform>%n sekunder tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minut tilbage</numerusform>
            <numerusform>%n minutter tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>En liste på et sprog rummer alle alfabeter og ord på op til %1 bogstaver: lav en med &quot;Opret en ny ordliste&quot; eller med hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>&quot;%1&quot; kan ikke gemmes i en klassisk ordliste: det indeholder tegnet %2, som Windows-1252 ikke har. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>ordet &quot;%1&quot; har %2 bogstaver; en klassisk ordliste rummer ord på højst %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>forklaringen til &quot;%1&quot; har %2 tegn; en klassisk ordliste rummer højst %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>&quot;%1&quot; indeholder et tegn, der ikke er gyldig Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>ordet &quot;%1&quot; har %2 bogstaver; en ordliste rummer ord på højst %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>&quot;%1&quot; fylder mere end de %2 byte, som en ordliste gemmer til et ord</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>forklaringen til &quot;%1&quot; har %2 tegn; en ordliste rummer højst %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>forklaringen til &quot;%1&quot; fylder mere end de %2 byte, som en ordliste gemmer til en forklaring</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Forkert nummer på post: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>For mange poster: %1 har %2 poster, det største antal en ordliste kan rumme</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; de poster, der allerede var skrevet, kunne ikke tages tilbage: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 er ikke tom: den kan ikke blive en ny liste</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Du skal vælge en målliste.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Du skal vælge en kildeliste.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Kildefilen skal være en anden end målfilen.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Målfilen skal være en anden end kildefilen.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 er føjet til %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 står allerede i %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 er slettet fra %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 af %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Ark %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(intet stikord)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Forklaring</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: facitliste</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>siderne kunne ikke tegnes</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Udskriv ordliste</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbejdsark</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Gloser: ordene og deres forklaringer</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Opgave: huller og stikord med facitliste</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Alle listens ord</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Tilfældigt valgte ord</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>De ord, klassen oftest gættede forkert</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hvor mange:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>En opgave eller tilfældigt valgte ord bliver ens igen med samme nummer; det står nederst på arket.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Arknummer:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Udskriv…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Eksempel…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Gem som PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>De ord, der er markeret i redigeringen: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>ingen ordliste er åben.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Ordlisten kan ikke læses: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 af %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Arbejdsarket kunne ikke udskrives.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-filer (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Gem arbejdsark som PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Arbejdsarket blev gemt som %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Siderne forberedes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Listen har ingen ord til et arbejdsark.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Ikke i listen: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Der er ikke markeret nogen ord i redigeringen.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Klassen har endnu ikke gættet forkert på noget ord i denne liste.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Der blev ikke valgt nogen ord til arbejdsarket.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan ikke åbne %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 kan ikke skrives; intet blev importeret</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; intet blev importeret</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 har %2 poster; %3 mere ville give %4, og en ordliste kan højst rumme %5; intet blev importeret</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>skrivning til %1 mislykkedes: %2; intet blev importeret</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>skrivning til %1 mislykkedes: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan ikke læse %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 har %2 poster; en ordliste kan højst rumme %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>post %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 linje %2: %3; intet blev importeret</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 har %2 linjer; en ordliste kan højst rumme %3 poster; intet blev importeret</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: ingen ord at tilføje</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: tilføjede 1 ord som post %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: tilføjede %n ord som post %2 til %3</numerusform>
            <numerusform>%1: tilføjede %n ord som post %2 til %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>kan ikke komprimere %1: filen blev ikke fundet</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>ikke komprimeret: %1 er for lang til en ordliste</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>ikke komprimeret: %1 er måske ikke en ordliste; --force komprimerer den alligevel</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>ikke komprimeret: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>gemningen af %1 meldte et problem (ovenfor)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>ordet er tomt, så import ville afvise linjen; ikke skrevet</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>et linjeskift eller tabulatortegn i den skrives som et mellemrum</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>ikke gyldig UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>intet tabulatortegn mellem ordet og dets forklaring</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>ordet er tomt</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 kan ikke gemmes i en ordliste (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>ordet &quot;%1&quot; har %2 tegn; højst %3 er plads til</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>forklaringen til &quot;%1&quot; har %2 tegn; højst %3 er plads til</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linje %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entiteten &quot;&amp;%1;&quot; er ikke defineret i dokumentet, og intet uden for det læses</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>ikke et kvtml-dokument: dets rodelement er &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entiteten &quot;%1&quot; skal læses fra &quot;%2&quot;; intet uden for dokumentet læses</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>ingen identifikator har sproget &quot;%1&quot; (sprogene: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>ingen identifikator kommer før posterne og siger, hvilken oversættelse der er ordet; angiv den med --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokumentet har ingen poster</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>ingen post har en oversættelse med id &quot;%1&quot; (identifikatorerne: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>post %1: et kontroltegn i den skrives som et mellemrum</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>post %1: dens linjeskift, tabulatortegn eller rækker af mellemrum læses tilbage fra kvtml som enkelte mellemrum</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>post %1: ordet er tomt; import af dokumentet springer den over</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>posten uden id i linje %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>post %1 (linje %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 har %2 byte; et kvtml-dokument på mere end %3 MB læses ikke; intet blev importeret</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; intet blev importeret</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>den har ingen oversættelse med id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>sprang 0 over</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: ingen ord at tilføje: %2; intet blev importeret</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: tilføjede 1 ord som post %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: tilføjede %n ord som post %2 til %3; %4</numerusform>
            <numerusform>%1: tilføjede %n ord som post %2 til %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>post %1: mærket %2 er hverken 0 (aktiv) eller -1 (slettet); den læses som aktiv</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 poster: en ordliste kan højst rumme %2, så spillet vil ikke åbne den</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>brug: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>angiv --translation eller --locale, ikke begge</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>ukendt tilvalg &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>&quot;%1&quot; skal have en værdi; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>&quot;%1&quot; er ikke gyldig UTF-8; dette værktøj kan ikke vise navnet på den fil (omdøb den først)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>ukendt kommando &quot;%1&quot;; se hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>ikke mere hukommelse</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 tager et heltal fra %2 til %3, ikke &quot;%4&quot;</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>angiv én af --words, --random og --missed, ikke flere</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>ukendt slags &quot;%1&quot;; brug vocabulary eller puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n post før, %2 efter; listen, som den var, ligger i %3</numerusform>
            <numerusform>%1: %n poster før, %2 efter; listen, som den var, ligger i %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: skrev %n post fra %2</numerusform>
            <numerusform>%1: skrev %n poster fra %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>sprang %1 over: %2 inaktive, %n, der ikke passer</numerusform>
            <numerusform>sprang %1 over: %2 inaktive, %n, der ikke passer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n af %2 passer ikke; intet blev importeret (--skip-unfit tilføjer de andre)</numerusform>
            <numerusform>%1: %n af %2 passer ikke; intet blev importeret (--skip-unfit tilføjer de andre)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n post</numerusform>
            <numerusform>%n poster</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>kan ikke indlæse kvtml-læseren: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>rest på %n byte til sidst: den tæller som post %1</numerusform>
            <numerusform>rest på %n byte til sidst: den tæller som post %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>rest på %n byte til sidst: ikke en post; det næste ord, der tilføjes, skrives oven i den</numerusform>
            <numerusform>rest på %n byte til sidst: ikke en post; det næste ord, der tilføjes, skrives oven i den</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n post, %1 aktive, %2 slettede</numerusform>
            <numerusform>%n poster, %1 aktive, %2 slettede</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>kan ikke starte %1: %2</translation>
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
        <translation>brug: hangman-words KOMMANDO ARGUMENTER

  list FILE          hver post: nummer, aktiv eller slettet, ord, forklaring (adskilt af tabulatortegn)
  export FILE        de aktive poster som linjer med ord&lt;TAB&gt;forklaring; en advarsel for hver post,
                     som en linje ikke kan gengive præcist (et tomt ord udelades)
  import [--language=L | --unicode] TEXT FILE
                     føjer linjerne ord&lt;TAB&gt;forklaring fra UTF-8-filen TEXT til listen FILE og
                     opretter den; en linje, der ikke passer, stopper importen, før noget skrives
                     (linjer ender på LF, CRLF eller CR)
                     En ny liste er en klassisk liste (Windows-1252, ord på op til 11 bogstaver);
                     med --language L (et BCP 47-mærke: de, pt-BR) en Unicode-liste på det sprog
                     (alle alfabeter, ord på op til 20 bogstaver), med --unicode en uden angivet
                     sprog. En liste, der har ord, beholder sin type
  convert [--language=L] LIST.DAT NEW.DAT
                     skriver de aktive ord fra LIST.DAT i den nye liste NEW.DAT af den anden type:
                     en klassisk liste bliver en Unicode-liste (på sproget L), en Unicode-liste en
                     klassisk; et ord, der ikke passer, nævnes, og så skrives intet
  check FILE         melder en rest til sidst, andre mærker end 0 og -1 og mere end 32767 poster
  compact [--force] FILE
                     fjerner de slettede poster, som spillets gemning gør; listen, som den var,
                     lægges i DATABASE.BAK i arbejdsmappen; en fil, hvor check finder problemer,
                     lades i fred, medmindre --force er givet
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     tilføjer de aktive poster fra et kvtml 2.0-dokument (KDE&apos;s ordsamlinger):
                     teksten fra oversættelse N eller fra oversættelsen med sproget L (--locale de
                     tager også de_AT, når ingen oversættelse er netop de), som standard den første
                     identifikators, som ordet, dens kommentar som forklaringen; en post, der ikke
                     passer, stopper importen, før noget skrives, medmindre --skip-unfit, som
                     tilføjer de andre; hver sådan post nævnes
                     kvtml 1.0-dokumenter læses også. En ny liste er en Unicode-liste på L med
                     --locale L, ellers en klassisk liste
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     skriver de aktive poster som et kvtml 2.0-dokument med titlen T (standard:
                     listens filnavn), dets ene identifikator med sproget L (standard: en)
                     En Unicode-listes samling har listens sprog, medmindre --locale er givet
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     skriver et arbejdsark over listen som PDF på sprogets papir (Letter i Amerika
                     og på Filippinerne, ellers A4) med titlen T (standard: listens navn uden
                     endelse), hver side med en linje til navn og dato. KIND vocabulary (standard):
                     en tabel over ordene og deres forklaringer i listens rækkefølge; KIND puzzle:
                     ordene blandet, som huller at skrive i med forklaringerne som stikord, derefter
                     en nummereret facitliste i samme rækkefølge. Ordene er alle listens, eller med
                     --words de nævnte (adskilt af kommaer, store og små bogstaver er lige meget; et,
                     som listen mangler, stopper kommandoen), med --random N tilfældigt valgte, med
                     --missed de N, klassen oftest gættede forkert (fra spillets stilling). Et ark,
                     hvor tilfældet er med, har et nummer nederst: --seed med det nummer laver det
                     samme ark igen. Et valg uden ord stopper kommandoen

Et tilvalg, der tager en værdi, gives som --name=VÆRDI eller --name VÆRDI; &quot;--&quot; afslutter tilvalgene.

Uddata er UTF-8; klassiske lister gemmer Windows-1252, Unicode-lister UTF-8. Afslutningsstatus: 0 udført,
1 mislykket eller problemer fundet, 2 forkert brug.

Copyright (C) 2026 Larkspur. Fri software under GNU General Public License, version 3 eller senere
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); der er INGEN GARANTI.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (en liste, der er lavet med --language L eller --unicode, rummer alle alfabeter og ord på op til %1 bogstaver)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml version %1 læses ikke; kun version 1.0 og 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>&quot;%1&quot; er ikke et sprogmærke (som de, pt-BR eller sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 er en %2; --language og --unicode vælger kun typen af en ny liste (hangman-words convert laver en liste af den anden type); intet blev importeret</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 er en %2: den bliver en klassisk liste, som ikke har noget sprog; udelad --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 findes; convert skriver en ny liste og ændrer ingen anden</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n ord passer ikke i en %2; intet blev skrevet</numerusform>
            <numerusform>%1: %n ord passer ikke i en %2; intet blev skrevet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n ord fra %2, som en %3</numerusform>
            <numerusform>%1: %n ord fra %2, som en %3</numerusform>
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
        <translation>brug: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           spil denne ordliste i stedet for den, der blev spillet sidst; spillet husker den
  --backups-in-data-folder
                     gem sikkerhedskopierne af gemte lister i ~/.local/share/Hangman i stedet for
                     arbejdsmappen (sådan starter skrivebordsmenuen spillet)
  --help             vis denne tekst
  --version          vis versionen
</translation>
    </message>
</context>
</TS>
