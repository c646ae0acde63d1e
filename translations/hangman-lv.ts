<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Par Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Wendle Hangman ikona</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>Pasts: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Spēles laikā F2 nosauc vārdu, cik tas atminēts, nepareizos minējumus un izmantotos burtus.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Vārds nav atrasts</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Vārds:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Skaidrojums:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Skaidrojums</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Pievienot avota sarakstam</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Pievienot mērķa sarakstam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Karātavas</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Apsveicam</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>APSVEICAM!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>VĀRDS:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>SKAIDROJUMS:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Roka ar paceltu īkšķi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Ievadi jaunā faila nosaukumu</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Tev jāievada jaunā faila nosaukums.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 jau ir. Tiek atvērts esošais fails.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Jauna vārdu saraksta izveide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Ierakstot vārdus</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Kopējot vārdus no cita saraksta</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Saraksts kādā valodā (jebkurš alfabēts, vārdi līdz 20 burtiem)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Saraksta valoda</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 vai %2. Izvēlēts, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Vārdu kopēšana</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Atvērt &amp;avota sarakstu</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Atvērt &amp;mērķa sarakstu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;ziet</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Avota saraksts:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Mērķa saraksts:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Avots</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Mērķis</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Avota saraksts</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Mērķa saraksts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Avota saraksts, %1. Mērķa saraksts, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nekas nav atrasts.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1: izdzēsts.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1: mainīts.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: pievienots sarakstam %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Ielādēt vārdu sarakstu no jauna, kāds tas ir tagad?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Neviens vārdu saraksts nav atvērts. Vispirms izvēlies to ar Fails &gt; Atvērt.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Vārdu saraksta redaktors</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Drukāt vārdu sarakstu…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;ziet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Vārdu saraksts</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Saraksts</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Skaidrojums</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Labot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Ceļa vai faila piekļuves kļūda (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Ierīces ievades/izvades kļūda (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Fails nav atrasts (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Piekļuve liegta (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Nederīgs procedūras izsaukums vai arguments: tekstā ir rakstzīme, ko nevar saglabāt vārdu sarakstā</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disks ir pilns (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nepareizs faila nosaukums vai numurs: vārdu saraksts nav atvērts</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Ceļa vai faila piekļuves kļūda (%1 ir %2, nevis fails: tas netika atvērts)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nekas netika ierakstīts.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 ir mainījies: cita programma to aizstāja pēc tam, kad tas tika atvērts šeit.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 vairs nav: cita programma to izdzēsa vai pārvietoja pēc tam, kad tas tika atvērts šeit.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 ir mainījies: cita programma to saīsināja pēc tam, kad tas tika nolasīts šeit.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 ir mainījies: cita programma tajā rakstīja pēc tam, kad tas tika nolasīts šeit.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Piekļuve liegta (%1 izmanto cita programma%2: šeit tas ir atvērts tikai spēlēšanai)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Nederīgs procedūras izsaukums vai arguments: %1 pirmais vārds sāktos tā, kā sākas saraksts kādā valodā, un sarakstu vairs nevarētu nolasīt tādu, kāds tas ir</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datu faili (*.DAT)|*.DAT|Visi faili (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Var izmantot “Padoms”.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n tukša vieta</numerusform>
            <numerusform>%n tukšas vietas</numerusform>
            <numerusform>%n tukšu vietu</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>atstarpe</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 jau bija.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Spēles nav.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>Nepareizi minējumi: %n no %1.</numerusform>
            <numerusform>Nepareizi minējumi: %n no %1.</numerusform>
            <numerusform>Nepareizi minējumi: %n no %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform>, %n vārds</numerusform>
            <numerusform>, %n vārdi</numerusform>
            <numerusform>, %n vārdu</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Spēles nav. Sarakstā jābūt vismaz diviem vārdiem.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Jauna spēle, %n burts</numerusform>
            <numerusform>Jauna spēle, %n burti</numerusform>
            <numerusform>Jauna spēle, %n burtu</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Pareizi, %1. Vārds pagaidām, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Nepareizi, %1. Vārds pagaidām, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Vārds pagaidām, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Nepareizi, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Izmantotie burti, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Virsraksts</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 piedāvā Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spēle</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Izveidot jaunu vārdu sarakstu</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Izvēlēties vārdu &amp;sarakstu</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Sākt spēli &amp;no jauna</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>A&amp;tklāt vārdu</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Ievadīt slepenu &amp;vārdu…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Rezultāti…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Komandas…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Jauns &amp;mačs</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Laika ierobežojums</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Izslēgts</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekundes</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minūte</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minūtes</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minūtes</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minūtes</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Sk&amp;aņas</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Padomi</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Ieslēgt padomus</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kad rādīt</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Ieslē&amp;gt tastatūru</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Burti ar &amp;diakritiskajām zīmēm tiek minēti kā vienkāršie</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Iekrās&amp;ot pareizos un nepareizos burtus</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Rādīt atlik&amp;ušos minējumus</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;ziet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediģēt</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Rediģēt vārdu sarakstu</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Kopēt vārdus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>S&amp;kats</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pilnekrāna režīms</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Kā spēlēt</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Palīdzības &amp;tēmas</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Tehniskais &amp;atbalsts</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Par Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Fona raksts</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Padoms</translation>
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
        <translation>Šim vārdam sarakstā nav padoma.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tavā vārdu sarakstā ir mazāk nekā 2 vārdi. Lai spēlētu, izvēlies sarakstu ar vismaz 2 vārdiem.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Pie cik atlikušiem minējumiem rādīt padomus? (0 – bez padomiem, pie 10 tie ir vienmēr)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Ievadi slepenu vārdu</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Laiks beidzies.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Burts %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Atlicis %n minējums</numerusform>
            <numerusform>Atlikuši %n minējumi</numerusform>
            <numerusform>Atlikuši %n minējumu</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Atlikušais laiks: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Gājiens: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>Nepareizi minējumi: %n no %1</numerusform>
            <numerusform>Nepareizi minējumi: %n no %1</numerusform>
            <numerusform>Nepareizi minējumi: %n no %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, ieslēgts</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, izslēgts</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Gājiens, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Atlikušais laiks, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tēma bez nosaukuma</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Saturs</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Atslēgvārdi</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tēma</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Ieraksti vārdu, tad izvēlies to sarakstā:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Saturs</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Meklēt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Diemžēl palīdzības tēmas ar numuru %1 nav.</translation>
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
        <translation>Nepareizs faila formāts (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>saraksta galvene ir nogriezta</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>sarakstu ir izveidojusi jaunāka šīs programmas versija</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>saraksta galvene ir bojāta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasiskais saraksts</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode saraksts</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode saraksts: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode saraksts: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>simboliskā saite</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>fails, kas ir pārāk liels bloķēšanai</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, process %2 datorā %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>kāda programma</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ierakstu skaits: %2; vārdu sarakstā ietilpst ne vairāk kā %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nav norādīts neviens vārdu saraksts</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Vārdu sarakstu %1 nevar atvērt: tas ir %2, nevis fails. Tas ir atstāts, kāds bija.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Vārdu sarakstu %1 nevar atvērt: tajā ir vairāk nekā %2 ierakstu. Tas ir atstāts, kāds bija.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Piekļuve liegta (%1 nevarēja padarīt tikpat privātu kā sarakstu)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Vārdu sarakstu %1 izmanto cita programma (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 nevar labot: tā bloķējums %2 ir %3, nevis bloķēšanas fails; izdzēs %2, lai labotu sarakstu</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 nevar labot: tā bloķējumu %2 atstāja programma, kas vairs nedarbojas (%3), un tas pieder lietotājam %4, tāpēc to nevar noņemt no šejienes; palūdz %4 vai administratoru to izdzēst</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Vārdu sarakstu %1 nevar atvērt: %2. Tas ir atstāts, kāds bija.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>%1. komanda</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versija %1 sistēmai %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Diemžēl palīdzība nav pieejama: palīdzības failu %1 nevarēja nolasīt.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Diemžēl palīdzība nav pieejama: palīdzības failā %1 nav tēmu.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Vārds:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Skaidrojums (padoms, var atstāt tukšu):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Komandas</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Spēlēt komandās, pa vārdam pēc kārtas</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Komandu skaits:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>%1. komanda:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (nosaukts kanāls)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>rakstzīmju ierīce</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bloku ierīce</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>mape</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ligzda</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nav parasts fails</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Vārds, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Vārds, %1. Skaidrojums, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 ir garāks par %2 baitiem: tas netika nolasīts</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 nevarēja ne nolasīt kā rezultātus, ne pārvietot malā</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nevar izveidot mapi %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Rezultāti</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Šis mačs</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Kopš saraksta atvēršanas</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Visas spēles ar šo sarakstu</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Visbiežāk neuzminētie vārdi</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Reizes neuzminēts</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Notīrīt rezultātus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Neviens vārdu saraksts nav atvērts.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Vārdu saraksts: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Uzvaras: %1    Zaudējumi: %2    Uzvaras pēc kārtas: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Uzvaras: %1    Zaudējumi: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Šī saraksta agrākos rezultātus nevarēja nolasīt; tie ir saglabāti %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Rezultātus nevarēja saglabāt: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>šī saraksta</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Notīrīt %1 rezultātus un neuzminētos vārdus?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Rezultātus nevarēja notīrīt: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Vārdu saraksts, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Kopš saraksta atvēršanas, uzvaras %1, zaudējumi %2, uzvaras pēc kārtas %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Visas spēles ar šo sarakstu, uzvaras %1, zaudējumi %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Ieraksti vārdu.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Vārdā var būt ne vairāk kā %1 rakstzīmes.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Skaidrojumā var būt ne vairāk kā %1 rakstzīmes.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Šo tekstu nevar saglabāt vārdu sarakstā.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Iestatījumu fails %1 ir %2, nevis fails, tāpēc tas netika nolasīts. Spēle sākas ar noklusētajiem iestatījumiem, un to izmaiņas netiks saglabātas.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Karātavas</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Neizdevās</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Seja ar taisnu muti</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>NEIZDEVĀS!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>VĀRDS:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>SKAIDROJUMS:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Vārdu saraksts %1 nepastāv.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 ir mape, nevis vārdu saraksts.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 ir %2, nevis vārdu saraksts.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Vārdu sarakstu %1 nevar nolasīt.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Vārdu sarakstā %1 ir vairāk nekā %2 ierakstu — vairāk, nekā ietilpst vārdu sarakstā.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Parauga vārdu saraksta %1 trūkst.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Parauga vārdu sarakstu nevarēja nokopēt uz %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Izvēlēts atcelt.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Atvērt parauga sarakstu, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Laipni lūdzam Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Laipni lūdzam Wendle Hangman! Vispirms jāatver vārdu saraksts. Izvēlies kādu no iespējām.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Atvērt parauga sarakstu, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Izvēlēties sarakstu</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Izveidot jaunu sarakstu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Atlikusi %n sekunde</numerusform>
            <numerusform>Atlikušas %n sekundes</numerusform>
            <numerusform>Atlikušas %n sekundes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Atlikusi %n minūte</numerusform>
            <numerusform>Atlikušas %n minūtes</numerusform>
            <numerusform>Atlikušas %n minūtes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minūte</numerusform>
            <numerusform>%n minūtes</numerusform>
            <numerusform>%n minūtes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekundes</numerusform>
            <numerusform>%n sekundes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Sarakstā kādā valodā der jebkurš alfabēts un vārdi līdz %1 burtiem: izveidojiet to ar “Jauna vārdu saraksta izveide” vai ar hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>Vārdu “%1” nevar saglabāt klasiskajā vārdu sarakstā: tajā ir %2, kā nav Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>Vārdā “%1” burtu skaits: %2; klasiskajā vārdu sarakstā ietilpst vārdi ne garāki par %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>vārda “%1” skaidrojumā rakstzīmju skaits: %2; klasiskajā vārdu sarakstā ietilpst ne vairāk kā %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>vārdā “%1” ir rakstzīme, kas nav derīgs Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>vārdā “%1” burtu skaits: %2; vārdu sarakstā ietilpst vārdi ne garāki par %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>vārds “%1” aizņem vairāk nekā %2 baitus, ko vārdu saraksts atvēl vārdam</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>vārda “%1” skaidrojumā rakstzīmju skaits: %2; vārdu sarakstā ietilpst ne vairāk kā %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>vārda “%1” skaidrojums aizņem vairāk nekā %2 baitus, ko vārdu saraksts atvēl skaidrojumam</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Nepareizs ieraksta numurs %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Pārāk daudz ierakstu: %1 ir %2 ieraksti, vairāk vārdu sarakstā neietilpst</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; jau ierakstīto nevarēja atsaukt: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 nav tukšs: tas nevar kļūt par jaunu sarakstu</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Tev jāizvēlas mērķa saraksts.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Tev jāizvēlas avota saraksts.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Avota failam jāatšķiras no mērķa faila.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Mērķa failam jāatšķiras no avota faila.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: pievienots sarakstam %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 jau ir sarakstā %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1: izdzēsts no %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. lappuse no %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>%1. lapa</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(bez padoma)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Vārds, uzvārds:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datums:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Skaidrojums</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: atbildes</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nevar ierakstīt %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>lappuses nevarēja uzzīmēt</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Drukāt vārdu sarakstu</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Darba lapa</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vārdnīca: vārdi un to skaidrojumi</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Uzdevums: spraugas un padomi, ar atbildēm</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Vārdi</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Visi saraksta vārdi</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Nejauši izvēlēti vārdi</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Vārdi, ko klase visbiežāk neuzminēja</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Cik:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Uzdevums vai nejauši vārdi ar to pašu numuru iznāks tādi paši; numurs ir uzdrukāts lapas apakšā.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Virsraksts:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Lapas numurs:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukāt…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Priekšskatīt…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Saglabāt kā PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Redaktorā atlasītie vārdi: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>neviens vārdu saraksts nav atvērts.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Vārdu sarakstu nevar nolasīt: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. lappuse no %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Darba lapu nevarēja izdrukāt.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF faili (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Saglabāt darba lapu kā PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Darba lapa saglabāta kā %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Gatavo lappuses…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Sarakstā nav vārdu darba lapai.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nav sarakstā: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Redaktorā nav atlasīts neviens vārds.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Klase vēl nav kļūdījusies nevienā šī saraksta vārdā.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Darba lapai nav izvēlēts neviens vārds.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nevar atvērt %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>nevar ierakstīt %1; nekas netika importēts</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nekas netika importēts</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 ierakstu skaits: %2; vēl %3 dotu %4, bet vārdu sarakstā ietilpst ne vairāk kā %5; nekas netika importēts</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>rakstīšana %1 neizdevās: %2; nekas netika importēts</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>rakstīšana %1 neizdevās: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nevar nolasīt %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ierakstu skaits: %2; vārdu sarakstā ietilpst ne vairāk kā %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>ieraksts %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, rinda %2: %3; nekas netika importēts</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 rindu skaits: %2; vārdu sarakstā ietilpst ne vairāk kā %3 ierakstu; nekas netika importēts</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: nav vārdu, ko pievienot</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: pievienots 1 vārds kā ieraksts %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: pievienots %n vārds kā ieraksti %2–%3</numerusform>
            <numerusform>%1: pievienoti %n vārdi kā ieraksti %2–%3</numerusform>
            <numerusform>%1: pievienoti %n vārdu kā ieraksti %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>nevar saspiest %1: fails nav atrasts</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nav saspiests: %1 ir par garu vārdu sarakstam</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nav saspiests: %1 varbūt nav vārdu saraksts; ar --force to tik un tā saspiež</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nav saspiests: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>saglabājot %1, tika ziņots par problēmu (skat. augstāk)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>vārds ir tukšs, tāpēc imports noraidītu rindu; nav ierakstīts</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>rindas pārnesums vai tabulācija tajā tiek ierakstīta kā atstarpe</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>nav derīgs UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>starp vārdu un tā skaidrojumu nav tabulācijas</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>vārds ir tukšs</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 nevar saglabāt vārdu sarakstā (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>vārdā “%1” ir %2 rakstzīmes; ietilpst ne vairāk kā %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>vārda “%1” skaidrojumā ir %2 rakstzīmes; ietilpst ne vairāk kā %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>rinda %1, kolonna %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entītija “&amp;%1;” dokumentā nav definēta, un nekas ārpus tā netiek lasīts</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>nav kvtml dokuments: tā saknes elements ir &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entītiju “%1” paredzēts lasīt no “%2”; nekas ārpus dokumenta netiek lasīts</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nav)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>nevienam identifikatoram nav lokāles “%1” (lokāles: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>pirms ierakstiem nav identifikatora, kas norāda, kurš tulkojums ir vārds; norādi to ar --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokumentā nav ierakstu</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>nevienam ierakstam nav tulkojuma ar id “%1” (identifikatori: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>ieraksts %1: vadības rakstzīme tajā tiek ierakstīta kā atstarpe</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>ieraksts %1: tā rindu pārnesumi, tabulācijas vai atstarpju virknes no kvtml tiek nolasīti atpakaļ kā atsevišķas atstarpes</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>ieraksts %1: vārds ir tukšs; importējot dokumentu, tas tiek izlaists</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nevar ierakstīt %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>ieraksts bez id rindā %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>ieraksts %1 (rinda %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 baitu skaits: %2; kvtml dokuments, lielāks par %3 MB, netiek lasīts; nekas netika importēts</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nekas netika importēts</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>tam nav tulkojuma ar id “%1”</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>izlaisti 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: nav vārdu, ko pievienot: %2; nekas netika importēts</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: pievienots 1 vārds kā ieraksts %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: pievienots %n vārds kā ieraksti %2–%3; %4</numerusform>
            <numerusform>%1: pievienoti %n vārdi kā ieraksti %2–%3; %4</numerusform>
            <numerusform>%1: pievienoti %n vārdu kā ieraksti %2–%3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>ieraksts %1: karodziņš %2 nav ne 0 (spēkā), ne -1 (dzēsts); tas tiek lasīts kā spēkā esošs</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>ierakstu skaits: %1; vārdu sarakstā ietilpst ne vairāk kā %2, tāpēc spēle to neatvērs</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>lietošana: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>norādi --translation vai --locale, ne abus</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>nezināms parametrs “%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>“%1” vajadzīga vērtība; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>“%1” nav derīgs UTF-8; šis rīks nevar nosaukt šo failu (vispirms pārdēvē to)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>nezināma komanda “%1”; skat. hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>pietrūka atmiņas</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 pieņem veselu skaitli no %2 līdz %3, nevis “%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>norādi tikai vienu no --words, --random un --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>nezināms veids “%1”; izmanto vocabulary vai puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: bija %n ieraksts, palika %2; saraksts iepriekšējā veidā ir %3</numerusform>
            <numerusform>%1: bija %n ieraksti, palika %2; saraksts iepriekšējā veidā ir %3</numerusform>
            <numerusform>%1: bija %n ierakstu, palika %2; saraksts iepriekšējā veidā ir %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: ierakstīts %n ieraksts no %2</numerusform>
            <numerusform>%1: ierakstīti %n ieraksti no %2</numerusform>
            <numerusform>%1: ierakstīti %n ieraksti no %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>izlaisti %1: neaktīvi %2, neder %n</numerusform>
            <numerusform>izlaisti %1: neaktīvi %2, neder %n</numerusform>
            <numerusform>izlaisti %1: neaktīvi %2, neder %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: neder %n no %2; nekas netika importēts (--skip-unfit pievieno pārējos)</numerusform>
            <numerusform>%1: neder %n no %2; nekas netika importēts (--skip-unfit pievieno pārējos)</numerusform>
            <numerusform>%1: neder %n no %2; nekas netika importēts (--skip-unfit pievieno pārējos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n ieraksta</numerusform>
            <numerusform>%n ierakstiem</numerusform>
            <numerusform>%n ierakstiem</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nevar ielādēt kvtml lasītāju: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>%n baita atlikums beigās: tas tiek skaitīts kā ieraksts %1</numerusform>
            <numerusform>%n baitu atlikums beigās: tas tiek skaitīts kā ieraksts %1</numerusform>
            <numerusform>%n baitu atlikums beigās: tas tiek skaitīts kā ieraksts %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>%n baita atlikums beigās: nav ieraksts; nākamais pievienotais vārds tiks ierakstīts tam pāri</numerusform>
            <numerusform>%n baitu atlikums beigās: nav ieraksts; nākamais pievienotais vārds tiks ierakstīts tam pāri</numerusform>
            <numerusform>%n baitu atlikums beigās: nav ieraksts; nākamais pievienotais vārds tiks ierakstīts tam pāri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n ieraksts, spēkā: %1, dzēsti: %2</numerusform>
            <numerusform>%n ieraksti, spēkā: %1, dzēsti: %2</numerusform>
            <numerusform>%n ierakstu, spēkā: %1, dzēsti: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nevar palaist %1: %2</translation>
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
        <translation>lietošana: hangman-words KOMANDA ARGUMENTI

  list FILE          katrs ieraksts: numurs, spēkā vai dzēsts, vārds, skaidrojums (atdalīti ar tabulāciju)
  export FILE        spēkā esošie ieraksti kā rindas vārds&lt;TAB&gt;skaidrojums; brīdinājums par katru
                     ierakstu, ko rinda nevar nodot precīzi (tukšs vārds tiek izlaists)
  import [--language=L | --unicode] TEXT FILE
                     pievieno UTF-8 faila TEXT rindas vārds&lt;TAB&gt;skaidrojums sarakstam FILE, to
                     izveidojot; rinda, kas neder, aptur importu, pirms kaut kas ierakstīts
                     (rindas beidzas ar LF, CRLF vai CR)
                     Jauns saraksts ir klasisks (Windows-1252, vārdi līdz 11 burtiem); ar --language L
                     (BCP 47 kods: de, pt-BR) šīs valodas Unicode saraksts (jebkurš alfabēts, vārdi līdz
                     20 burtiem), ar --unicode saraksts bez norādītas valodas. Saraksts, kurā ir vārdi,
                     saglabā savu veidu
  convert [--language=L] LIST.DAT NEW.DAT
                     ieraksta LIST.DAT spēkā esošos vārdus jaunā otra veida sarakstā NEW.DAT: klasiskais
                     saraksts kļūst par Unicode sarakstu (valodā L), Unicode saraksts par klasisko;
                     vārds, kas neder, tiek nosaukts, un tad nekas netiek ierakstīts
  check FILE         ziņo par atlikumu beigās, karodziņiem, kas nav 0 vai -1, un vairāk nekā 32767 ierakstiem
  compact [--force] FILE
                     izmet dzēstos ierakstus, kā to dara spēles saglabāšana; saraksts iepriekšējā
                     veidā nonāk DATABASE.BAK darba mapē; fails, kurā check atrod problēmas, netiek
                     aiztikts, ja vien nav norādīts --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     pievieno kvtml 2.0 dokumenta (KDE vārdu krājumu) aktīvos ierakstus: tulkojuma
                     N vai tā tulkojuma, kura lokāle ir L, tekstu (--locale de ņem arī de_AT, ja
                     neviens tulkojums nav tieši de), pēc noklusējuma pirmā identifikatora, kā
                     vārdu, tā komentāru kā skaidrojumu; ieraksts, kas neder, aptur importu, pirms
                     kaut kas ierakstīts, ja vien nav --skip-unfit, kas pievieno pārējos; katrs
                     šāds ieraksts tiek nosaukts
                     Tiek lasīti arī kvtml 1.0 dokumenti. Jauns saraksts ar --locale L ir valodas L
                     Unicode saraksts, citādi klasisks
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     ieraksta spēkā esošos ierakstus kā kvtml 2.0 dokumentu ar virsrakstu T (pēc
                     noklusējuma saraksta faila nosaukums), tā vienīgais identifikators ar lokāli L
                     (pēc noklusējuma en)
                     Unicode saraksta krājumam ir saraksta valoda, ja vien nav norādīts --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     ieraksta saraksta darba lapu kā PDF uz lokāles papīra (Letter Amerikā un
                     Filipīnās, citur A4) ar virsrakstu T (pēc noklusējuma saraksta nosaukums bez
                     paplašinājuma), katrā lappusē rinda vārdam un datumam. KIND vocabulary (pēc
                     noklusējuma): vārdu un to skaidrojumu tabula saraksta secībā; KIND puzzle:
                     vārdi sajauktā secībā kā spraugas aizpildīšanai ar skaidrojumiem kā padomiem,
                     pēc tam numurētas atbildes tajā pašā secībā. Vārdi ir visi saraksta vārdi, vai
                     ar --words nosauktie (atdalīti ar komatiem, lielie un mazie burti nav svarīgi;
                     vārds, kura sarakstā nav, aptur komandu), ar --random N nejauši izvēlēti, ar
                     --missed N vārdi, ko klase visbiežāk neuzminēja (no spēles rezultātiem). Lapai,
                     kas veidota nejauši, apakšā ir numurs: --seed ar šo numuru atkal izveido to
                     pašu lapu. Izvēle bez vārdiem aptur komandu

Parametru ar vērtību norāda kā --name=VĒRTĪBA vai --name VĒRTĪBA; “--” beidz parametrus.

Izvade ir UTF-8; klasiskie saraksti glabā Windows-1252, Unicode saraksti UTF-8. Izejas statuss: 0 paveikts, 1 neizdevās vai atrastas
problēmas, 2 nepareiza lietošana.

Copyright (C) 2026 Larkspur. Brīva programmatūra ar GNU General Public License 3. vai jaunākas versijas
licenci (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); BEZ JEBKĀDAS GARANTIJAS.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (sarakstā, kas izveidots ar --language L vai --unicode, der jebkurš alfabēts un vārdi līdz %1 burtiem)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml versija %1 netiek lasīta; tiek lasītas tikai versijas 1.0 un 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>“%1” nav valodas kods (piemēram, de, pt-BR vai sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 ir %2; --language un --unicode izvēlas tikai jauna saraksta veidu (hangman-words convert izveido otra veida sarakstu); nekas netika importēts</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 ir %2: tas kļūst par klasisko sarakstu, kam nav valodas; izlaidiet --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 jau ir; convert ieraksta jaunu sarakstu un nemaina nevienu citu</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: neder %n vārds (jaunais saraksts: %2); nekas netika ierakstīts</numerusform>
            <numerusform>%1: neder %n vārdi (jaunais saraksts: %2); nekas netika ierakstīts</numerusform>
            <numerusform>%1: neder %n vārdu (jaunais saraksts: %2); nekas netika ierakstīts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n vārds no %2 (%3)</numerusform>
            <numerusform>%1: %n vārdi no %2 (%3)</numerusform>
            <numerusform>%1: %n vārdu no %2 (%3)</numerusform>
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
        <translation>lietošana: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           spēlēt šo vārdu sarakstu pēdējā spēlētā vietā; spēle to atceras
  --backups-in-data-folder
                     glabāt saglabāto sarakstu rezerves kopijas ~/.local/share/Hangman, nevis
                     darba mapē (tā spēli palaiž darbvirsmas izvēlne)
  --help             parādīt šo tekstu
  --version          parādīt versiju
</translation>
    </message>
</context>
</TS>
