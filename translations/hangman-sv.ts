<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Om Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Ikon för Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>e-post: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Under ett spel säger F2 ordet hittills, felgissningarna och de använda bokstäverna.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Ordet hittades inte</translation>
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
        <translation>Förklaring:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Förklaring</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Lägg till i källistan</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Lägg till i mållistan</translation>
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
        <translation>Hänga gubbe</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Grattis</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GRATTIS!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>FÖRKLARING:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>En hand som visar tummen upp</translation>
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
        <translation>Ange ett namn på den nya filen</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Du måste ange namnet på den nya filen.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Skapa en ny ordlista</translation>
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
        <translation>Skapa genom att skriva ord</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Skapa genom att kopiera ord från en annan ordlista</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 finns redan. Den befintliga filen öppnas.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>En lista på ett språk (alla alfabet, ord på upp till 20 bokstäver)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Listans språk</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, eller %2. Valt, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Kopiera ord</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Källista:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Mållista:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Källista</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Mållista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Öppna källista</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Öppna &amp;mållista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Källista, %1. Mållista, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Redigera ordlista</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Ordlista</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Ordlista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Förklaring</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Läsa in ordlistan igen som den är nu?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Ingen ordlista är öppen. Välj först en med Arkiv &gt; Öppna.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Skriv ut ordlistan…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Ingen träff.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 borttaget.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 ändrat.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 tillagt i %2.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Fel vid åtkomst till sökväg eller fil (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>In-/utmatningsfel på enheten (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Filen hittades inte (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Åtkomst nekad (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Ogiltigt proceduranrop eller argument: texten har ett tecken som en ordlista inte kan spara</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disken är full (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Felaktigt filnamn eller filnummer: ordlistan är inte öppen</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Fel vid åtkomst till sökväg eller fil (%1 är %2, inte en fil: den öppnades inte)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Inget skrevs.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 har ändrats: ett annat program ersatte den efter att den öppnades här.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 är borta: ett annat program tog bort eller flyttade den efter att den öppnades här.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 har ändrats: ett annat program kortade den efter att den lästes här.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 har ändrats: ett annat program skrev i den efter att den lästes här.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Åtkomst nekad (%1 används av ett annat program%2: den är öppen här bara för spel)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Ogiltigt proceduranrop eller argument: det första ordet i %1 skulle börja som en lista på ett språk, och listan skulle inte längre läsas som den är</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datafiler (*.DAT)|*.DAT|Alla filer (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Ledtråd finns.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>mellanrum</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 är redan använd.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>tom ruta</numerusform>
            <numerusform>%n tomma rutor</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Inget spel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n av %1 felgissningar.</numerusform>
            <numerusform>%n av %1 felgissningar.</numerusform>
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
        <translation>Inget spel. Listan behöver minst två ord.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nytt spel, %n bokstav</numerusform>
            <numerusform>Nytt spel, %n bokstäver</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Rätt, %1. Ordet hittills, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Fel, %1. Ordet hittills, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Ordet hittills, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Fel, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Använda bokstäver, %1.</translation>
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
        <translation>%1 presenterar Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>Background pattern</source>
        <translation>Bakgrundsmönster</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Ledtråd</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Skapa ny ordlista</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Välj ordlista</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Starta &amp;om spelet</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Ange ett hemligt ord…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Resultat…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Ledtrådar</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Slå på ledtrådar</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;När de visas</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Slå på &amp;tangentbordet</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Bokstäver med accent gissas med sin enkla bokstav</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Avsl&amp;uta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Redigera ordlista</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Kopiera ord</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Så spelar du</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hjälpavsnitt</translation>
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
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Färga rätta och fel bokstäver</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Visa återstående &amp;gissningar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Avslö&amp;ja ordet</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Lagsp&amp;el…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Ny &amp;match</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>T&amp;idsgräns</translation>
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
        <translation>&amp;1 minut</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuter</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuter</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minuter</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Lju&amp;d</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Ingen ledtråd i listan för det här ordet.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Din ordlista har färre än 2 ord. Välj en ordlista med minst 2 ord för att spela.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Vid hur många gissningar kvar kommer ledtrådar? (0 stänger av dem, vid 10 finns de alltid)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Ange ett hemligt ord</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tiden är ute.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Bokstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n gissning kvar</numerusform>
            <numerusform>%n gissningar kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tid kvar: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>På tur: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n av %1 felgissningar</numerusform>
            <numerusform>%n av %1 felgissningar</numerusform>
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
        <translation>På tur, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Tid kvar, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Avsnitt utan titel</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Skriv ett ord och välj det i listan:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Sö&amp;k</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Tyvärr finns inget hjälpavsnitt nummer %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Avsnitt</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Felaktigt filformat (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>listans huvud är avkortat</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>listan gjordes av en senare version av det här programmet</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>listans huvud är skadat</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klassisk lista</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode-lista</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode-lista: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode-lista: %1 (%2)</translation>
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
        <translation>en symbolisk länk</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>en fil som är alldeles för stor för ett lås</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 har %2 poster; en ordlista rymmer högst %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Ingen ordlista har angetts</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Ordlistan %1 kan inte öppnas: den har fler än %2 poster. Den har lämnats som den var.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Åtkomst nekad (%1 kunde inte göras lika privat som listan)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Ordlistan %1 kan inte öppnas: den är %2, inte en fil. Den har lämnats som den var.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, process %2 på %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ett program</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Ordlistan %1 används av ett annat program (%2).<byte value="xd"/>Den är öppen här bara för spel: dess ord kan inte läggas till, ändras eller tas bort här förrän det programmet har stängt den.<byte value="xd"/>Om det programmet inte längre körs, ta bort %3 och öppna listan igen.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Listan är öppen här endast för spel.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 kan inte redigeras: dess lås %2 är %3, inte en låsfil; ta bort %2 för att redigera listan</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 kan inte redigeras: dess lås %2 lämnades av ett program som inte längre körs (%3) och tillhör användaren %4, så det kan inte tas bort härifrån; be %4 eller en administratör att ta bort det</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Ordlistan %1 kan inte öppnas: %2. Den har lämnats som den är.</translation>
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
        <translation>Version %1 för %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Tyvärr finns ingen hjälp: hjälpfilen %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Tyvärr finns ingen hjälp: hjälpfilen %1 har inga hjälpavsnitt.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Ord:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Förklaring (ledtråden, får vara tom):</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Spela i lag, i tur och ordning ord för ord</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Antal lag:</translation>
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
        <translation>en FIFO (ett namngivet rör)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>en teckenenhet</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>en blockenhet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>en mapp</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en socket</translation>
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
        <translation>Ordet, %1. Förklaring, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 är större än %2 byte: filen lästes inte</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan inte skapa mappen %1</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 kunde inte läsas som resultat och inte heller flyttas undan</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Sedan listan öppnades</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Alla spel med den här listan</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Oftast missade ord</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Gånger missat</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Nollställ resultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Ingen ordlista är öppen.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Vinster: %1    Förluster: %2    Vinster i rad: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Vinster: %1    Förluster: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>den här listan</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Nollställa resultaten och de missade orden för %1?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Ordlista: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Resultaten kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Resultaten kunde inte nollställas: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Den här matchen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Tidigare resultat för den här listan kunde inte läsas; de finns kvar i %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Ordlista, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Sedan listan öppnades, vinster %1, förluster %2, vinster i rad %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Alla spel med listan, vinster %1, förluster %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Skriv ett ord.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Ett ord har högst %1 tecken.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>En förklaring har högst %1 tecken.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>En ordlista kan inte rymma den här texten.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Inställningsfilen %1 är %2, inte en fil, så den lästes inte. Spelet startar med sina standardinställningar, och ändringar av dem sparas inte.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Hänga gubbe</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Tyvärr</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Ett ansikte med rak mun</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>TYVÄRR!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>FÖRKLARING:</translation>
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
        <translation>Ordlistan %1 finns inte.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 är en mapp, inte en ordlista.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Ordlistan %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Ordlistan %1 har fler än %2 poster, fler än en ordlista kan rymma.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Exempellistan %1 saknas.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Exempellistan kunde inte kopieras till %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 är %2, inte en ordlista.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Avbryt valdes.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Öppna exempellistan, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Välkommen till Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Välkommen till Wendle Hangman. Öppna först en ordlista. Välj ett alternativ nedan.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Öppna exempellistan, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Välj en ordlista att öppna</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Skapa en ny ordlista</translation>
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
            <numerusform>%n sekund kvar</numerusform>
            <numerusform>%n sekunder kvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minut kvar</numerusform>
            <numerusform>%n minuter kvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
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
        <translation>En lista på ett språk rymmer alla alfabet och ord på högst %1 bokstäver: gör en med ”Skapa en ny ordlista” eller med hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>”%1” kan inte lagras i en klassisk ordlista: det innehåller %2, som Windows-1252 saknar. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>”%1” har %2 bokstäver; en klassisk ordlista rymmer ord på högst %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>förklaringen till ”%1” har %2 tecken; en klassisk ordlista rymmer högst %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>”%1” innehåller ett tecken som inte är giltig Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>”%1” har %2 bokstäver; en ordlista rymmer ord på högst %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>”%1” tar mer än de %2 byte som en ordlista lagrar för ett ord</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>förklaringen till ”%1” har %2 tecken; en ordlista rymmer högst %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>förklaringen till ”%1” tar mer än de %2 byte som en ordlista lagrar för en förklaring</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Felaktigt postnummer %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; de poster som redan skrivits kunde inte tas tillbaka: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>För många poster: %1 rymmer %2 poster, det mesta en ordlista kan</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 är inte tom: den kan inte bli en ny lista</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Du måste välja en mållista.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Du måste välja en källista.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Källfilen måste vara en annan än målfilen.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Målfilen måste vara en annan än källfilen.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 tillagt i %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 finns redan i %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 borttaget ur %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blad %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(ingen ledtråd)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: facit</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sidorna kunde inte ritas</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Förklaring</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Skriv ut ordlistan</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbetsblad</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Ordförråd: orden och deras förklaringar</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Pussel: luckor och ledtrådar, med facit</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Skriv ut…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Förhandsgranska…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Spara som PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>ingen ordlista är öppen.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Arbetsbladet kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-filer (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Spara arbetsbladet som PDF</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Ordlistan kan inte läsas: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Alla ord i listan</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Slumpvis valda ord</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Orden som klassen missade oftast</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hur många:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Ett pussel eller slumpvis valda ord blir likadana igen med samma nummer; det står längst ner på bladet.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Bladnummer:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Orden som är markerade i redigeringsfönstret: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Arbetsbladet sparades som %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Förbereder sidorna…</translation>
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
        <translation>Listan har inga ord att sätta på ett arbetsblad.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Finns inte i listan: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Inga ord är markerade i redigeringsfönstret.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Klassen har ännu inte missat något ord i den här listan.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Inga ord valdes till arbetsbladet.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>användning: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>ange --translation eller --locale, inte båda</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>okänd flagga ”%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>”%1” behöver ett värde; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>”%1” är inte giltig UTF-8; verktyget kan inte namnge den filen (byt namn på den först)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>okänt kommando ”%1”; se hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>minnet är slut</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 kan inte skrivas; inget importerades</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 har %2 poster; %3 till skulle ge %4, och en ordlista rymmer högst %5; inget importerades</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>skrivning till %1 misslyckades: %2; inget importerades</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>skrivning till %1 misslyckades: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 har %2 poster; en ordlista rymmer högst %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>post %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 rad %2: %3; inget importerades</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 har %2 rader; en ordlista rymmer högst %3 poster; inget importerades</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: inga ord att lägga till</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>kan inte komprimera %1: filen hittades inte</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>inte komprimerad: %1 är för lång för en ordlista</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>inte komprimerad: %1 är kanske ingen ordlista; --force komprimerar den ändå</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>sparandet av %1 rapporterade ett problem (ovan)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>ordet är tomt, så importen skulle vägra raden; inte skriven</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>en radbrytning eller tabb i den skrivs som ett mellanslag</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>inte giltig UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>ingen tabb mellan ordet och dess förklaring</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>ordet är tomt</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 kan inte lagras i en ordlista (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>ordet ”%1” har %2 tecken; högst %3 får plats</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>förklaringen till ”%1” har %2 tecken; högst %3 får plats</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entiteten ”&amp;%1;” är inte definierad i dokumentet, och inget utanför läses</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>rad %1, kolumn %2: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>inget kvtml-dokument: dess rotelement är &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entiteten ”%1” ska läsas från ”%2”; inget utanför dokumentet läses</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>ingen identifierare har språket ”%1” (språken: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>ingen identifierare står före posterna och säger vilken översättning som är ordet; ange den med --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokumentet har inga poster</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>ingen post har en översättning med id ”%1” (identifierarna: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>post %1: ett styrtecken i den skrivs som ett mellanslag</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>post %1: dess radbrytningar, tabbar eller rader av mellanslag läses tillbaka från kvtml som enkla mellanslag</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>post %1: ordet är tomt; importen av dokumentet hoppar över det</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>posten utan id på rad %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>post %1 (rad %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 har %2 byte; ett kvtml-dokument större än %3 MB läses inte; inget importerades</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; inget importerades</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>den har ingen översättning med id ”%1”</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>hoppade över 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: inga ord att lägga till: %2; inget importerades</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>post %1: flaggan %2 är varken 0 (aktiv) eller -1 (borttagen); den läses som aktiv</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 poster: en ordlista rymmer högst %2, så spelet öppnar den inte</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>okänd sort ”%1”; använd vocabulary eller puzzle</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; inget importerades</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>inte komprimerad: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 tar ett heltal från %2 till %3, inte ”%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>ange bara en av --words, --random och --missed</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: lade till 1 ord som post %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: lade till %n ord som poster %2 till %3</numerusform>
            <numerusform>%1: lade till %n ord som poster %2 till %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: lade till 1 ord som post %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: lade till %n ord som poster %2 till %3; %4</numerusform>
            <numerusform>%1: lade till %n ord som poster %2 till %3; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n post före, %2 efter; listan som den var finns i %3</numerusform>
            <numerusform>%1: %n poster före, %2 efter; listan som den var finns i %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: skrev %n post från %2</numerusform>
            <numerusform>%1: skrev %n poster från %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>hoppade över %1: %2 inaktiva, %n som inte passar</numerusform>
            <numerusform>hoppade över %1: %2 inaktiva, %n som inte passar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n av %2 passar inte; inget importerades (--skip-unfit lägger till de andra)</numerusform>
            <numerusform>%1: %n av %2 passar inte; inget importerades (--skip-unfit lägger till de andra)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n post</numerusform>
            <numerusform>%n poster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>fragment på %n byte i slutet: det räknas som post %1</numerusform>
            <numerusform>fragment på %n byte i slutet: det räknas som post %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragment på %n byte i slutet: ingen post; nästa ord som läggs till skriver över det</numerusform>
            <numerusform>fragment på %n byte i slutet: ingen post; nästa ord som läggs till skriver över det</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n post, %1 aktiva, %2 borttagna</numerusform>
            <numerusform>%n poster, %1 aktiva, %2 borttagna</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>kan inte starta %1: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>kan inte läsa in kvtml-läsaren: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (en lista gjord med --language L eller --unicode rymmer alla alfabet och ord på högst %1 bokstäver)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml version %1 läses inte; bara version 1.0 och 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>”%1” är ingen språkkod (som de, pt-BR eller sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 är en %2; --language och --unicode väljer bara sorten för en ny lista (hangman-words convert gör en lista av den andra sorten); ingenting importerades</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 är en %2: den blir en klassisk lista, som inte har något språk; utelämna --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 finns redan; convert skriver en ny lista och ändrar ingen annan</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n ord passar inte i en %2; ingenting skrevs</numerusform>
            <numerusform>%1: %n ord passar inte i en %2; ingenting skrevs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n ord från %2, som %3</numerusform>
            <numerusform>%1: %n ord från %2, som %3</numerusform>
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
        <translation>användning: hangman-words KOMMANDO ARGUMENT

  list FILE          varje post: nummer, aktiv eller borttagen, ord, förklaring (tabbavgränsade)
  export FILE        de aktiva posterna som rader ord&lt;TAB&gt;förklaring; en varning för varje post som en rad
                     inte kan återge exakt (ett tomt ord utelämnas)
  import [--language=L | --unicode] TEXT FILE
                     lägger till raderna ord&lt;TAB&gt;förklaring i UTF-8-filen TEXT till listan FILE och skapar
                     den; en rad som inte passar stoppar importen innan något skrivs
                     (rader slutar med LF, CRLF eller CR)
                     En ny lista är en klassisk (Windows-1252, ord på högst 11 bokstäver); med
                     --language L (en BCP 47-kod: de, pt-BR) en Unicode-lista för det språket (alla
                     alfabet, ord på högst 20 bokstäver), med --unicode en utan angivet språk.
                     En lista som har ord behåller sin sort
  convert [--language=L] LIST.DAT NEW.DAT
                     skriver de aktiva orden i LIST.DAT till den nya listan NEW.DAT av den andra sorten:
                     en klassisk lista blir en Unicode-lista (för språket L), en Unicode-lista en klassisk;
                     ett ord som inte passar nämns, och då skrivs ingenting
  check FILE         rapporterar ett fragment i slutet, flaggor andra än 0 och -1 och fler än 32767 poster
  compact [--force] FILE
                     tar bort de borttagna posterna som spelets sparande gör; listan som den var hamnar i
                     DATABASE.BAK i arbetskatalogen; en fil där check hittar problem lämnas orörd utom
                     med --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     lägger till de aktiva posterna i ett kvtml 2.0-dokument (KDE:s ordsamlingar): texten
                     i översättning N, eller i översättningen med språket L (--locale de tar också de_AT
                     när ingen översättning är just de), annars den första identifierarens, som ord, dess
                     kommentar som förklaring; en post som inte passar stoppar importen innan något
                     skrivs, utom med --skip-unfit, som lägger till de andra; varje sådan post nämns
                     Även kvtml 1.0-dokument läses. En ny lista är med --locale L en Unicode-lista för L,
                     annars en klassisk
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     skriver de aktiva posterna som ett kvtml 2.0-dokument med titeln T (annars listans
                     filnamn), dess enda identifierare med språket L (annars en)
                     En Unicode-listas samling har listans språk, utom med --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     skriver ett arbetsblad av listan som PDF på språkinställningens papper (Letter i
                     Amerika och på Filippinerna, annars A4), med titeln T (annars listans namn utan
                     filändelse), varje sida med en rad för namn och datum. KIND vocabulary (standard):
                     en tabell över orden och deras definitioner i listans ordning; KIND puzzle: orden i
                     blandad ordning, som luckor att skriva i med definitionerna som ledtrådar, sedan ett
                     numrerat facit i samma ordning. Orden är alla listans, eller med --words de angivna
                     (åtskilda med kommatecken, oavsett skiftläge; ett ord som listan saknar stoppar
                     kommandot), med --random N slumpvis valda, med --missed de N som klassen missade
                     oftast (från spelets poäng). Ett blad som beror på slumpen har ett nummer längst
                     ner: --seed med det numret gör samma blad igen. Ett val utan ord stoppar kommandot

En flagga med värde ges som --namn=VÄRDE eller --namn VÄRDE; ”--” avslutar flaggorna.

Utdata är UTF-8; klassiska listor lagrar Windows-1252, Unicode-listor UTF-8. Slutstatus: 0 klart, 1 misslyckades eller problem hittade,
2 fel användning.

Copyright (C) 2026 Larkspur. Fri programvara under GNU General Public License, version 3 eller senare
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); det finns INGEN GARANTI.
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
        <translation>användning: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           spela den här ordlistan i stället för den senast spelade; spelet kommer ihåg den
  --backups-in-data-folder
                     spara säkerhetskopiorna av sparade listor i ~/.local/share/Hangman i stället
                     för i arbetskatalogen (så startar skrivbordsmenyn spelet)
  --help             visa den här texten
  --version          visa versionen
</translation>
    </message>
</context>
</TS>
