<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
        <translation>Epost: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Under et spill sier F2 ordet så langt, de gale gjetningene og bokstavene som er brukt.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Fant ikke ordet</translation>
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
        <translation>Legg til i kildelisten</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Legg til i mållisten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Hengemann</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulerer</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GRATULERER!</translation>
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
        <translation>En hånd med tommelen opp</translation>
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
        <translation>Skriv et navn på den nye filen</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Du må skrive et navn på den nye filen.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 finnes allerede. Den eksisterende filen åpnes.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Opprett en ny ordliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Skriv inn ord</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Overfør ord fra en annen ordliste</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>En liste på et språk (alle alfabeter, ord på opptil 20 bokstaver)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Listens språk</translation>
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
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Åpne &amp;kildeliste</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Åpne &amp;målliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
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
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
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
        <translation>Ingen treff.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 er slettet.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 er endret.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 er lagt til i %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Vil du laste inn ordlisten på nytt, slik den er nå?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Ingen ordliste er åpen. Velg først en med Fil &gt; Åpne.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Redigering av ordliste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Skriv ut ordliste…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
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
        <translation>Legg til</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Feil ved tilgang til sti eller fil (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Inn/ut-feil på enheten (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Fant ikke filen (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Ingen tilgang (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Ugyldig prosedyrekall eller argument: teksten har et tegn som ikke kan lagres i en ordliste</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disken er full (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Feil filnavn eller filnummer: ordlisten er ikke åpen</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Feil ved tilgang til sti eller fil (%1 er %2, ikke en fil: den ble ikke åpnet)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Ingenting ble skrevet.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 er endret: et annet program erstattet den etter at den ble åpnet her.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 er borte: et annet program slettet eller flyttet den etter at den ble åpnet her.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 er endret: et annet program gjorde den kortere etter at den ble lest her.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 er endret: et annet program skrev i den etter at den ble lest her.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Ingen tilgang (%1 brukes av et annet program%2: den er bare åpen for spilling her)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Ugyldig prosedyrekall eller argument: det første ordet i %1 ville begynne slik en liste på et språk begynner, og listen kunne ikke lenger leses slik den er</translation>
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
        <translation>Du kan bruke «Vis tips».</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n tom plass</numerusform>
            <numerusform>%n tomme plasser</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>mellomrom</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 er allerede brukt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Ikke noe spill.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n av %1 gale gjetninger.</numerusform>
            <numerusform>%n av %1 gale gjetninger.</numerusform>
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
        <translation>Ikke noe spill. Listen må ha minst to ord.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nytt spill, %n bokstav</numerusform>
            <numerusform>Nytt spill, %n bokstaver</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Riktig, %1. Ordet så langt, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Feil, %1. Ordet så langt, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Ordet så langt, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Feil, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Brukte bokstaver, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 presenterer Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Opprett ny ordliste</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Velg ordliste</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Start spillet &amp;på nytt</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Avslø&amp;r ordet</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Skriv inn et &amp;hemmelig ord…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Stilling…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Lag…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Ny &amp;kamp</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Tidsgrense</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Av</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekunder</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minutt</translation>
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
        <translation>L&amp;yder</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>T&amp;ips</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Slå på tips</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Når de vises</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Slå på tastat&amp;ur</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Bokstaver me&amp;d aksent gjettes som bokstaven uten aksent</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Fargelegg riktige og gale bokstaver</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Vis gj&amp;enstående forsøk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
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
        <translation>&amp;Fullskjerm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>Slik &amp;spiller du</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hjelpeemner</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Teknisk støtte</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Om Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Bakgrunnsmønster</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Vis tips</translation>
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
        <translation>Ordet har ikke noe tips i listen.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Ordlisten din har færre enn 2 ord. Velg en ordliste med minst 2 ord for å spille.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Ved hvor mange gjenstående forsøk skal tips vises? (0 slår av tips, ved 10 er de alltid der)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Skriv inn et hemmelig ord</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tiden er ute.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Bokstaven %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n forsøk igjen</numerusform>
            <numerusform>%n forsøk igjen</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tid igjen: %1</translation>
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
            <numerusform>%n av %1 gale gjetninger</numerusform>
            <numerusform>%n av %1 gale gjetninger</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, på</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, av</translation>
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
        <translation>Tid igjen, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Emne uten tittel</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stikkord</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Skriv et ord, og velg det så i listen:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innhold</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Det finnes dessverre ikke noe hjelpeemne med nummer %1.</translation>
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
        <translation>Feil filformat (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>listens hode er avkortet</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>listen er laget av en nyere versjon av dette programmet</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>listens hode er skadet</translation>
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
        <translation>en symbolsk lenke</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>en fil som er altfor stor for en lås</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, prosess %2 på %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>et program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 har %2 oppføringer; en ordliste rommer høyst %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Ingen ordliste er oppgitt</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Ordlisten %1 kan ikke åpnes: den er %2, ikke en fil. Den er ikke endret.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Ordlisten %1 kan ikke åpnes: den har mer enn %2 oppføringer. Den er ikke endret.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Ingen tilgang (%1 kunne ikke gjøres like privat som listen)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Ordlisten %1 brukes av et annet program (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 kan ikke redigeres: låsen %2 er %3, ikke en låsefil; fjern %2 for å redigere listen</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 kan ikke redigeres: låsen %2 ble etterlatt av et program som ikke kjører lenger (%3), og den tilhører brukeren %4, så den kan ikke fjernes herfra; be %4 eller en administrator om å slette den</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Ordlisten %1 kan ikke åpnes: %2. Den er ikke endret.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Lag %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versjon %1 for %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Hjelpen er dessverre ikke tilgjengelig: hjelpefilen %1 kunne ikke leses.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Hjelpen er dessverre ikke tilgjengelig: hjelpefilen %1 har ingen hjelpeemner.</translation>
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
        <translation>Forklaring (tipset, kan stå tomt):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Spill i lag, etter tur ord for ord</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Antall lag:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Lag %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>en FIFO (et navngitt rør)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>en tegnenhet</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>en blokkenhet</translation>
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
        <translation>ikke en vanlig fil</translation>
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
        <translation>%1 er større enn %2 byte: den ble ikke lest</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 kunne verken leses som stilling eller legges til side</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan ikke opprette mappen %1</translation>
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
        <translation>Denne kampen</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Siden listen ble åpnet</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Alle spill med denne listen</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Ord som oftest ble gjettet feil</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Ganger feil</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Nullstill stillingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Ingen ordliste er åpen.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Ordliste: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Vunnet: %1    Tapt: %2    Seire på rad: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Vunnet: %1    Tapt: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Tidligere stilling for listen kunne ikke leses; den ligger i %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Stillingen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>denne listen</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Vil du nullstille stillingen og de feilgjettede ordene for %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Stillingen kunne ikke nullstilles: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Ordliste, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Siden listen ble åpnet, vunnet %1, tapt %2, seire på rad %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Alle spill med denne listen, vunnet %1, tapt %2.</translation>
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
        <translation>Et ord har høyst %1 tegn.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>En forklaring har høyst %1 tegn.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Denne teksten kan ikke lagres i en ordliste.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Innstillingsfilen %1 er %2, ikke en fil, så den ble ikke lest. Spillet starter med standardinnstillingene, og endringer i dem blir ikke lagret.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Hengemann</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Å nei</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Et ansikt med rett munn</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>Å NEI!</translation>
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
        <translation>Ordlisten %1 finnes ikke.</translation>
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
        <translation>Ordlisten %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Ordlisten %1 har mer enn %2 oppføringer, mer enn en ordliste kan romme.</translation>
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
        <translation>Avbryt ble valgt.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Åpne eksempellisten, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Velkommen til Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Velkommen til Wendle Hangman. Før du begynner, må du åpne en ordliste. Velg nedenfor.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Åpne eksempellisten, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Velg en ordliste å åpne</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Opprett en ny ordliste</translation>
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
            <numerusform>%n sekund igjen</numerusform>
            <numerusform>%n sekunder igjen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minutt igjen</numerusform>
            <numerusform>%n minutter igjen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutt</numerusform>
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
        <translation>En liste på et språk rommer alle alfabeter og ord på opptil %1 bokstaver: lag en med «Opprett en ny ordliste» eller med hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>«%1» kan ikke lagres i en klassisk ordliste: det inneholder tegnet %2, som Windows-1252 mangler. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>ordet «%1» har %2 bokstaver; en klassisk ordliste rommer ord på høyst %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>forklaringen til «%1» har %2 tegn; en klassisk ordliste rommer høyst %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>«%1» inneholder et tegn som ikke er gyldig Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>ordet «%1» har %2 bokstaver; en ordliste rommer ord på høyst %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>«%1» tar mer enn de %2 bytene en ordliste lagrer for et ord</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>forklaringen til «%1» har %2 tegn; en ordliste rommer høyst %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>forklaringen til «%1» tar mer enn de %2 bytene en ordliste lagrer for en forklaring</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Feil oppføringsnummer %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>For mange oppføringer: %1 har %2 oppføringer, det meste en ordliste kan romme</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; oppføringene som allerede var skrevet, kunne ikke tas tilbake: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 er ikke tom: den kan ikke bli en ny liste</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Du må velge en målliste.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Du må velge en kildeliste.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Kildefilen må være en annen enn målfilen.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Målfilen må være en annen enn kildefilen.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 er lagt til i %2.</translation>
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
        <translation>Side %1 av %2</translation>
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
        <translation>(ingen ledetråd)</translation>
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
        <translation>%1: fasit</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sidene kunne ikke tegnes</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Skriv ut ordliste</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeidsark</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Gloser: ordene og forklaringene deres</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Oppgave: hull og ledetråder, med fasit</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Alle ordene i listen</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Tilfeldig valgte ord</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Ordene klassen oftest gjettet feil</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hvor mange:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>En oppgave eller tilfeldig valgte ord blir like igjen med samme nummer; det står nederst på arket.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tittel:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Arknummer:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Skriv ut…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Forhåndsvis…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Lagre som PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Ordene som er merket i redigeringen: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>ingen ordliste er åpen.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Ordlisten kan ikke leses: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 av %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Arbeidsarket kunne ikke skrives ut.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-filer (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Lagre arbeidsark som PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Arbeidsarket ble lagret som %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Sidene forberedes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Listen har ingen ord til et arbeidsark.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Ikke i listen: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Ingen ord er merket i redigeringen.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Klassen har ennå ikke gjettet feil på noe ord i denne listen.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Ingen ord ble valgt til arbeidsarket.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan ikke åpne %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 kan ikke skrives; ingenting ble importert</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; ingenting ble importert</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 har %2 oppføringer; %3 til ville gi %4, og en ordliste rommer høyst %5; ingenting ble importert</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>skriving til %1 mislyktes: %2; ingenting ble importert</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>skriving til %1 mislyktes: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan ikke lese %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 har %2 oppføringer; en ordliste rommer høyst %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>oppføring %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 linje %2: %3; ingenting ble importert</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 har %2 linjer; en ordliste rommer høyst %3 oppføringer; ingenting ble importert</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: ingen ord å legge til</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: la til 1 ord som oppføring %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: la til %n ord som oppføring %2 til %3</numerusform>
            <numerusform>%1: la til %n ord som oppføringene %2 til %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>kan ikke komprimere %1: fant ikke filen</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>ikke komprimert: %1 er for lang for en ordliste</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>ikke komprimert: %1 er kanskje ikke en ordliste; --force komprimerer den likevel</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>ikke komprimert: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>lagringen av %1 meldte et problem (over)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>ordet er tomt, så import ville avvist linjen; ikke skrevet</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>et linjeskift eller tabulatortegn i den skrives som et mellomrom</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>ikke gyldig UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>ikke noe tabulatortegn mellom ordet og forklaringen</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>ordet er tomt</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 kan ikke lagres i en ordliste (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>ordet «%1» har %2 tegn; høyst %3 får plass</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>forklaringen til «%1» har %2 tegn; høyst %3 får plass</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linje %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entiteten «&amp;%1;» er ikke definert i dokumentet, og ingenting utenfor det leses</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>ikke et kvtml-dokument: rotelementet er &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entiteten «%1» skal leses fra «%2»; ingenting utenfor dokumentet leses</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>ingen identifikator har språket «%1» (språkene: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>ingen identifikator står foran oppføringene og sier hvilken oversettelse som er ordet; oppgi den med --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokumentet har ingen oppføringer</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>ingen oppføring har en oversettelse med id «%1» (identifikatorene: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>oppføring %1: et kontrolltegn i den skrives som et mellomrom</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>oppføring %1: linjeskift, tabulatortegn eller rekker av mellomrom i den leses tilbake fra kvtml som enkle mellomrom</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>oppføring %1: ordet er tomt; import av dokumentet hopper over den</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>oppføringen uten id på linje %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>oppføring %1 (linje %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 har %2 byte; et kvtml-dokument på mer enn %3 MB leses ikke; ingenting ble importert</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; ingenting ble importert</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>den har ingen oversettelse med id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>hoppet over 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: ingen ord å legge til: %2; ingenting ble importert</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: la til 1 ord som oppføring %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: la til %n ord som oppføring %2 til %3; %4</numerusform>
            <numerusform>%1: la til %n ord som oppføringene %2 til %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>oppføring %1: merket %2 er verken 0 (aktiv) eller -1 (slettet); den leses som aktiv</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 oppføringer: en ordliste rommer høyst %2, så spillet vil ikke åpne den</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>bruk: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>oppgi --translation eller --locale, ikke begge</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>ukjent valg «%1»; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«%1» trenger en verdi; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«%1» er ikke gyldig UTF-8; dette verktøyet kan ikke vise navnet på den filen (gi den nytt navn først)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>ukjent kommando «%1»; se hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>tom for minne</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 tar et heltall fra %2 til %3, ikke «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>oppgi ett av --words, --random og --missed, ikke flere</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>ukjent type «%1»; bruk vocabulary eller puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n oppføring før, %2 etter; listen slik den var, ligger i %3</numerusform>
            <numerusform>%1: %n oppføringer før, %2 etter; listen slik den var, ligger i %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: skrev %n oppføring fra %2</numerusform>
            <numerusform>%1: skrev %n oppføringer fra %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>hoppet over %1: %2 inaktive, %n som ikke passer</numerusform>
            <numerusform>hoppet over %1: %2 inaktive, %n som ikke passer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n av %2 passer ikke; ingenting ble importert (--skip-unfit legger til de andre)</numerusform>
            <numerusform>%1: %n av %2 passer ikke; ingenting ble importert (--skip-unfit legger til de andre)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n oppføring</numerusform>
            <numerusform>%n oppføringer</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>kan ikke laste inn kvtml-leseren: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>rest på %n byte til slutt: den teller som oppføring %1</numerusform>
            <numerusform>rest på %n byte til slutt: den teller som oppføring %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>rest på %n byte til slutt: ikke en oppføring; det neste ordet som legges til, skrives over den</numerusform>
            <numerusform>rest på %n byte til slutt: ikke en oppføring; det neste ordet som legges til, skrives over den</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n oppføring, %1 aktive, %2 slettede</numerusform>
            <numerusform>%n oppføringer, %1 aktive, %2 slettede</numerusform>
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
        <translation>bruk: hangman-words KOMMANDO ARGUMENTER

  list FILE          hver oppføring: nummer, aktiv eller slettet, ord, forklaring (skilt med tabulator)
  export FILE        de aktive oppføringene som linjer med ord&lt;TAB&gt;forklaring; en advarsel for hver
                     oppføring som en linje ikke kan gjengi nøyaktig (et tomt ord utelates)
  import [--language=L | --unicode] TEXT FILE
                     legger linjene ord&lt;TAB&gt;forklaring fra UTF-8-filen TEXT til listen FILE og
                     oppretter den; en linje som ikke passer, stopper importen før noe skrives
                     (linjer slutter med LF, CRLF eller CR)
                     En ny liste er en klassisk liste (Windows-1252, ord på opptil 11 bokstaver);
                     med --language L (en BCP 47-kode: de, pt-BR) en Unicode-liste på det språket
                     (alle alfabeter, ord på opptil 20 bokstaver), med --unicode en uten oppgitt
                     språk. En liste som har ord, beholder typen sin
  convert [--language=L] LIST.DAT NEW.DAT
                     skriver de aktive ordene i LIST.DAT til den nye listen NEW.DAT av den andre
                     typen: en klassisk liste blir en Unicode-liste (på språket L), en Unicode-liste
                     en klassisk; et ord som ikke passer, nevnes, og da skrives ingenting
  check FILE         melder en rest til slutt, andre merker enn 0 og -1 og mer enn 32767 oppføringer
  compact [--force] FILE
                     fjerner de slettede oppføringene slik spillets lagring gjør; listen slik den
                     var, havner i DATABASE.BAK i arbeidsmappen; en fil der check finner problemer,
                     blir latt være i fred hvis ikke --force er gitt
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     legger til de aktive oppføringene fra et kvtml 2.0-dokument (KDEs
                     ordsamlinger): teksten i oversettelse N eller i oversettelsen med språket L
                     (--locale de tar også de_AT når ingen oversettelse er bare de), ellers den
                     første identifikatorens, som ordet, kommentaren som forklaringen; en
                     oppføring som ikke passer, stopper importen før noe skrives, hvis ikke
                     --skip-unfit, som legger til de andre; hver slik oppføring nevnes
                     kvtml 1.0-dokumenter leses også. En ny liste er en Unicode-liste på L med
                     --locale L, ellers en klassisk liste
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     skriver de aktive oppføringene som et kvtml 2.0-dokument med tittelen T
                     (ellers listens filnavn), med én identifikator med språket L (ellers en)
                     Samlingen fra en Unicode-liste har listens språk hvis ikke --locale er gitt
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     skriver et arbeidsark av listen som PDF på språkets papir (Letter i Amerika og
                     på Filippinene, ellers A4) med tittelen T (ellers listens navn uten endelse),
                     hver side med en linje for navn og dato. KIND vocabulary (standard): en tabell
                     over ordene og forklaringene i listens rekkefølge; KIND puzzle: ordene i
                     blandet rekkefølge, som hull å fylle ut med forklaringene som ledetråder, så
                     en nummerert fasit i samme rekkefølge. Ordene er alle i listen, eller med
                     --words de som nevnes (skilt med komma, store og små bokstaver likegyldig; et
                     som listen mangler, stopper kommandoen), med --random N tilfeldig valgte, med
                     --missed de N klassen oftest gjettet feil (fra spillets stilling). Et ark der
                     tilfeldigheter er med, har et nummer nederst: --seed med det nummeret lager
                     det samme arket igjen. Et valg uten ord stopper kommandoen

Et valg som tar en verdi, gis som --name=VERDI eller --name VERDI; «--» avslutter valgene.

Utdata er UTF-8; klassiske lister lagrer Windows-1252, Unicode-lister UTF-8. Avslutningsstatus: 0 ferdig,
1 mislyktes eller fant problemer, 2 feil bruk.

Copyright (C) 2026 Larkspur. Fri programvare under GNU General Public License, versjon 3 eller senere
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); det gis INGEN GARANTI.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (en liste som er laget med --language L eller --unicode, rommer alle alfabeter og ord på opptil %1 bokstaver)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml versjon %1 leses ikke; bare versjon 1.0 og 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>«%1» er ikke en språkkode (som de, pt-BR eller sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 er en %2; --language og --unicode velger bare typen for en ny liste (hangman-words convert lager en liste av den andre typen); ingenting ble importert</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 er en %2: den blir en klassisk liste, som ikke har noe språk; utelat --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 finnes; convert skriver en ny liste og endrer ingen annen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n ord passer ikke i en %2; ingenting ble skrevet</numerusform>
            <numerusform>%1: %n ord passer ikke i en %2; ingenting ble skrevet</numerusform>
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
        <translation>bruk: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           spill denne ordlisten i stedet for den som ble spilt sist; spillet husker den
  --backups-in-data-folder
                     legg sikkerhetskopiene av lagrede lister i ~/.local/share/Hangman i stedet for
                     arbeidsmappen (slik starter skrivebordsmenyen spillet)
  --help             vis denne teksten
  --version          vis versjonen
</translation>
    </message>
</context>
</TS>
