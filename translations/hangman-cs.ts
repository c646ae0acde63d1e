<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>O aplikaci Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Ikona Wendle Hangman</translation>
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
        <translation>Během hry klávesa F2 přečte dosud uhodnuté slovo, chybné pokusy a použitá písmena.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Slovo nenalezeno</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Slovo:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definice:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definice</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Přidat do zdrojového seznamu</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Přidat do cílového seznamu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Šibenice</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulujeme</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>VÝBORNĚ!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SLOVO:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICE:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Ruka se zdviženým palcem</translation>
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
        <translation>Zadej název nového souboru</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Musíš zadat název nového souboru.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 už existuje. Otevírám existující soubor.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Vytvořit nový seznam slov</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Vytvořit zadáním slov</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Vytvořit přenesením slov z jiného seznamu</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Seznam v jazyce (libovolná abeceda, slova do 20 písmen)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Jazyk seznamu</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, nebo %2. Vybráno, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Přenos slov</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Otevřít &amp;zdrojový seznam</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Otevřít &amp;cílový seznam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Zdrojový seznam:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Cílový seznam:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Zdrojový seznam</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Cílový seznam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Zdrojový seznam, %1. Cílový seznam, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nic nenalezeno.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Smazáno: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Změněno: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 přidáno do %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Načíst seznam slov znovu, tak jak je teď?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Není otevřen žádný seznam slov. Nejdřív nějaký vyber přes Soubor &gt; Otevřít.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Editor seznamu slov</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Tisk seznamu slov…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Seznam slov</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Seznam slov</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definice</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Chyba přístupu k cestě nebo souboru (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Vstupně-výstupní chyba zařízení (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Soubor nenalezen (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Přístup odepřen (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Neplatné volání nebo argument: text obsahuje znak, který seznam slov nedokáže uložit</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disk je plný (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Chybný název nebo číslo souboru: seznam slov není otevřen</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Chyba přístupu k cestě nebo souboru (%1 je %2, ne soubor: nebyl otevřen)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Soubor %1 se změnil: jiný program ho nahradil poté, co byl otevřen tady.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Soubor %1 zmizel: jiný program ho smazal nebo přesunul poté, co byl otevřen tady.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Soubor %1 se změnil: jiný program ho zkrátil poté, co byl načten tady.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Soubor %1 se změnil: jiný program do něj zapisoval poté, co byl načten tady.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Přístup odepřen (%1 používá jiný program%2: je tu otevřen jen pro hraní)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Neplatné volání nebo argument: první slovo v %1 by začínalo jako seznam v jazyce a seznam by se už nedal přečíst tak, jak je</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datové soubory (*.DAT)|*.DAT|Všechny soubory (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Můžeš použít nápovědu.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n prázdné pole</numerusform>
            <numerusform>%n prázdná pole</numerusform>
            <numerusform>%n prázdných polí</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>mezera</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Písmeno %1 už bylo použito.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Žádná hra.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n z %1 chybných pokusů.</numerusform>
            <numerusform>%n z %1 chybných pokusů.</numerusform>
            <numerusform>%n z %1 chybných pokusů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> v %n slově</numerusform>
            <numerusform> ve %n slovech</numerusform>
            <numerusform> v %n slovech</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Žádná hra. Seznam musí mít aspoň dvě slova.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nová hra, %n písmeno</numerusform>
            <numerusform>Nová hra, %n písmena</numerusform>
            <numerusform>Nová hra, %n písmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Správně, %1. Zatím, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Špatně, %1. Zatím, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Zatím, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Špatně, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Použitá písmena, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titulek</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 uvádí Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Vytvořit nový seznam slov</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Vy&amp;brat seznam slov</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Začít &amp;hru znovu</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Odkrýt slovo</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Zadat &amp;tajné slovo…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Skóre…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Tý&amp;my…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>&amp;Nový zápas</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Časový &amp;limit</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Vypnuto</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekund</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuta</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuty</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuty</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minut</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Zvuk&amp;y</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Ná&amp;povědy</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Zapnout nápovědy</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kdy zobrazit</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Zapnout klávesnici</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Písmena s &amp;diakritikou se hádají základním písmenem</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Ob&amp;arvit správná a špatná písmena</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Zobrazit zbývající pok&amp;usy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Upravit seznam slov</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Přenos slov</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Témata nápovědy</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Technická &amp;podpora</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;O aplikaci Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Vzor pozadí</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Nápověda</translation>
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
        <translation>Pro toto slovo není v seznamu žádná nápověda.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tvůj seznam slov má méně než 2 slova. Ke hraní vyber seznam, který má aspoň 2 slova.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Při kolika zbývajících pokusech se nápovědy zapnou? (0 nápovědy vypne, při 10 jsou zapnuté vždy)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Zadat tajné slovo</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Čas vypršel.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Písmeno %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Zbývá %n pokus</numerusform>
            <numerusform>Zbývají %n pokusy</numerusform>
            <numerusform>Zbývá %n pokusů</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Zbývající čas: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Na tahu: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n z %1 chybných pokusů</numerusform>
            <numerusform>%n z %1 chybných pokusů</numerusform>
            <numerusform>%n z %1 chybných pokusů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, zapnuto</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, vypnuto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Na tahu, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Zbývající čas, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Téma bez názvu</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Klíčová slova</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Napiš slovo a pak ho vyber ze seznamu:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hledat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Téma nápovědy s číslem %1 bohužel neexistuje.</translation>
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
        <translation>Chybný formát souboru (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>hlavička seznamu je zkrácená</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>seznam byl vytvořen novější verzí tohoto programu</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>hlavička seznamu je poškozená</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasický seznam</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>seznam Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>seznam Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>seznam Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>symbolický odkaz</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>soubor příliš velký na zámek</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, proces %2 na %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>nějaký program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 má %2 záznamů; seznam slov pojme nejvýše %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Není zadán žádný seznam slov</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Seznam slov %1 nelze otevřít: je to %2, ne soubor. Zůstal beze změny.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Seznam slov %1 nelze otevřít: má víc než %2 záznamů. Zůstal beze změny.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Přístup odepřen (u %1 se nepodařilo nastavit stejná omezená práva jako u seznamu)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Seznam slov %1 používá jiný program (%2).<byte value="xd"/>Je tu otevřen jen pro hraní: jeho slova tu nelze přidávat, měnit ani mazat, dokud ho ten program nezavře.<byte value="xd"/>Pokud ten program už neběží, smaž %3 a otevři seznam znovu.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Seznam je tu otevřen jen pro hraní.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 nelze upravovat: jeho zámek %2 je %3, ne soubor zámku; smaž %2 a seznam půjde upravovat</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 nelze upravovat: jeho zámek %2 zanechal program, který už neběží (%3), a patří uživateli %4, takže ho odsud nelze odstranit; požádej uživatele %4 nebo správce, aby ho smazal</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Seznam slov %1 nelze otevřít: %2. Zůstal beze změny.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Tým %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Verze %1 pro %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Nápověda bohužel není k dispozici: soubor nápovědy %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Nápověda bohužel není k dispozici: soubor nápovědy %1 neobsahuje žádná témata.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Slovo:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definice (nápověda, může zůstat prázdná):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Týmy</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Hrát v týmech, střídat se slovo po slově</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Počet týmů:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Tým %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (pojmenovaná roura)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>znakové zařízení</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokové zařízení</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne obyčejný soubor</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Slovo, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Slovo, %1. Definice, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 má víc než %2 bajtů: nebyl načten</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 nešlo přečíst jako skóre ani odložit stranou</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nelze vytvořit složku %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Tento zápas</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Od otevření tohoto seznamu</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Všechny hry s tímto seznamem</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Nejčastěji neuhodnutá slova</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Kolikrát</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Vymazat skóre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Není otevřen žádný seznam slov.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Seznam slov: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Výhry: %1    Prohry: %2    Výhry v řadě: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Výhry: %1    Prohry: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Dřívější skóre tohoto seznamu nešlo přečíst; je uloženo v %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Skóre se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>tohoto seznamu</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Vymazat skóre a neuhodnutá slova %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Skóre se nepodařilo vymazat: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Seznam slov, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Od otevření tohoto seznamu, výhry %1, prohry %2, výhry v řadě %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Všechny hry s tímto seznamem, výhry %1, prohry %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Napiš slovo.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Slovo může mít nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Definice může mít nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Tento text seznam slov nedokáže uložit.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Soubor nastavení %1 je %2, ne soubor, proto nebyl načten. Hra začíná s výchozím nastavením a jeho změny se neuloží.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Šibenice</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Škoda</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Obličej s rovnými ústy</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ŠKODA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SLOVO:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICE:</translation>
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
        <translation>Seznam slov %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 je složka, ne seznam slov.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 je %2, ne seznam slov.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Seznam slov %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Seznam slov %1 má víc než %2 záznamů, víc, než seznam slov pojme.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Ukázkový seznam slov %1 chybí.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Ukázkový seznam slov se nepodařilo zkopírovat do %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Bylo vybráno Zrušit.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Otevřít ukázkový seznam, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Vítej ve hře Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Vítej ve hře Wendle Hangman. Než začneš, otevři seznam slov. Vyber jednu z možností níže.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Otevřít ukázkový seznam, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Vybrat seznam k otevření</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Vytvořit nový seznam slov</translation>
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
            <numerusform>Zbývá %n sekunda</numerusform>
            <numerusform>Zbývají %n sekundy</numerusform>
            <numerusform>Zbývá %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Zbývá %n minuta</numerusform>
            <numerusform>Zbývají %n minuty</numerusform>
            <numerusform>Zbývá %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Seznam v jazyce pojme libovolnou abecedu a slova do %1 písmen: vytvoř ho v okně „Vytvořit nový seznam slov“ nebo příkazem hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1“ nelze uložit do klasického seznamu slov: obsahuje %2, což Windows-1252 nemá. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>„%1“ má %2 písmen; klasický seznam slov pojme slova nejvýše o %3 písmenech. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>definice slova „%1“ má %2 znaků; klasický seznam slov pojme nejvýše %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1“ obsahuje znak, který není platným znakem Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>„%1“ má %2 písmen; seznam slov pojme slova nejvýše o %3 písmenech</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1“ zabírá víc než %2 bajtů, které seznam slov ukládá pro slovo</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>definice slova „%1“ má %2 znaků; seznam slov pojme nejvýše %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>definice slova „%1“ zabírá víc než %2 bajtů, které seznam slov ukládá pro definici</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Chybné číslo záznamu %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Příliš mnoho záznamů: %1 má %2 záznamů, nejvíc, kolik seznam slov pojme</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; už zapsané záznamy nešlo vzít zpět: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 není prázdný: nemůže se stát novým seznamem</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Musíš vybrat cílový seznam.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Musíš vybrat zdrojový seznam.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Zdrojový soubor musí být jiný než cílový soubor.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Cílový soubor musí být jiný než zdrojový soubor.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 přidáno do %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 už je v %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 smazáno z %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>List %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(bez nápovědy)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definice</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: řešení</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>stránky nešlo vykreslit</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Tisk seznamu slov</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Pracovní list</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Slovíčka: slova a jejich definice</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Doplňovačka: mezery a nápovědy, s řešením</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Slova</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Všechna slova seznamu</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Náhodně vybraná slova</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Slova, která třída nejčastěji neuhodla</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Kolik:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Doplňovačka nebo náhodně vybraná slova vyjdou se stejným číslem znovu stejně; číslo je vytištěno dole na listu.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Číslo listu:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Náhled…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Uložit jako PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Slova vybraná v editoru: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>není otevřen žádný seznam slov.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Seznam slov nelze přečíst: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Pracovní list se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Soubory PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Uložit pracovní list jako PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Pracovní list byl uložen jako %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Připravují se stránky…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Seznam nemá žádná slova pro pracovní list.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Není v seznamu: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>V editoru nejsou vybrána žádná slova.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Třída zatím nemá žádná neuhodnutá slova z tohoto seznamu.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Pro pracovní list nebyla vybrána žádná slova.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 nelze zapsat; nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 má %2 záznamů; %3 dalších by dalo %4 a seznam slov pojme nejvýše %5; nic nebylo importováno</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>zápis do %1 selhal: %2; nic nebylo importováno</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>zápis do %1 selhal: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nelze přečíst %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 má %2 záznamů; seznam slov pojme nejvýše %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>záznam %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, řádek %2: %3; nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 má %2 řádků; seznam slov pojme nejvýše %3 záznamů; nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: žádná slova k přidání</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: přidáno 1 slovo jako záznam %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: přidáno %n slovo jako záznamy %2 až %3</numerusform>
            <numerusform>%1: přidána %n slova jako záznamy %2 až %3</numerusform>
            <numerusform>%1: přidáno %n slov jako záznamy %2 až %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 nelze zhustit: soubor nenalezen</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nezhuštěno: %1 je na seznam slov příliš dlouhý</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nezhuštěno: %1 možná není seznam slov; --force ho přesto zhustí</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nezhuštěno: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>uložení %1 ohlásilo problém (viz výše)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>slovo je prázdné, import by řádek odmítl; nezapsáno</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>zalomení řádku nebo tabulátor v něm je zapsán jako mezera</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>neplatné UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>mezi slovem a jeho definicí chybí tabulátor</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>slovo je prázdné</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 nelze uložit do seznamu slov (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>slovo „%1“ má %2 znaků; vejde se nejvýše %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>definice „%1“ má %2 znaků; vejde se nejvýše %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entita „&amp;%1;“ není v dokumentu definována a nic mimo něj se nečte</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>není to dokument kvtml: jeho kořenový prvek je &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entita „%1“ se má číst z „%2“; nic mimo dokument se nečte</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádný)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>žádný identifikátor nemá národní prostředí „%1“ (národní prostředí: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>před položkami není žádný identifikátor, který by říkal, který překlad je slovo; zadej ho pomocí --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokument nemá žádné položky</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>žádná položka nemá překlad s id „%1“ (identifikátory: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>záznam %1: řídicí znak v něm je zapsán jako mezera</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>záznam %1: jeho zalomení řádků, tabulátory nebo řady mezer se z kvtml vrátí jako jednotlivé mezery</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>záznam %1: slovo je prázdné; import dokumentu ho přeskočí</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>položka bez id na řádku %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>položka %1 (řádek %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 má %2 bajtů; dokument kvtml větší než %3 MB se nečte; nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nic nebylo importováno</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nemá překlad s id „%1“</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>přeskočeno 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: žádná slova k přidání: %2; nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: přidáno 1 slovo jako záznam %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: přidáno %n slovo jako záznamy %2 až %3; %4</numerusform>
            <numerusform>%1: přidána %n slova jako záznamy %2 až %3; %4</numerusform>
            <numerusform>%1: přidáno %n slov jako záznamy %2 až %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>záznam %1: příznak %2 není 0 (platný) ani -1 (smazaný); čte se jako platný</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>záznamů: %1; seznam slov pojme nejvýše %2, takže ho hra neotevře</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>použití: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>zadej --translation, nebo --locale, ne obojí</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>neznámá volba „%1“; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1“ potřebuje hodnotu; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1“ není platné UTF-8; tento nástroj nedokáže soubor pojmenovat (nejdřív ho přejmenuj)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>neznámý příkaz „%1“; viz hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nedostatek paměti</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 bere celé číslo od %2 do %3, ne „%4“</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>zadej jen jedno z --words, --random a --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>neznámý druh „%1“; použij vocabulary nebo puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: předtím %n záznam, potom %2; seznam v původní podobě je v %3</numerusform>
            <numerusform>%1: předtím %n záznamy, potom %2; seznam v původní podobě je v %3</numerusform>
            <numerusform>%1: předtím %n záznamů, potom %2; seznam v původní podobě je v %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: zapsána %n položka z %2</numerusform>
            <numerusform>%1: zapsány %n položky z %2</numerusform>
            <numerusform>%1: zapsáno %n položek z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>přeskočeno %1: neaktivní %2, nevejde se %n</numerusform>
            <numerusform>přeskočeno %1: neaktivní %2, nevejdou se %n</numerusform>
            <numerusform>přeskočeno %1: neaktivní %2, nevejde se %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n z %2 se nevejde; nic nebylo importováno (--skip-unfit přidá ostatní)</numerusform>
            <numerusform>%1: %n z %2 se nevejdou; nic nebylo importováno (--skip-unfit přidá ostatní)</numerusform>
            <numerusform>%1: %n z %2 se nevejde; nic nebylo importováno (--skip-unfit přidá ostatní)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n položky</numerusform>
            <numerusform>%n položek</numerusform>
            <numerusform>%n položek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>zbytek na konci o %n bajtu: počítá se jako záznam %1</numerusform>
            <numerusform>zbytek na konci o %n bajtech: počítá se jako záznam %1</numerusform>
            <numerusform>zbytek na konci o %n bajtech: počítá se jako záznam %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>zbytek na konci o %n bajtu: není to záznam; další přidané slovo ho přepíše</numerusform>
            <numerusform>zbytek na konci o %n bajtech: není to záznam; další přidané slovo ho přepíše</numerusform>
            <numerusform>zbytek na konci o %n bajtech: není to záznam; další přidané slovo ho přepíše</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n záznam, platných: %1, smazaných: %2</numerusform>
            <numerusform>%n záznamy, platných: %1, smazaných: %2</numerusform>
            <numerusform>%n záznamů, platných: %1, smazaných: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nelze načíst čtečku kvtml: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nelze spustit %1: %2</translation>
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
        <translation>použití: hangman-words PŘÍKAZ ARGUMENTY

  list FILE          každý záznam: číslo, platný nebo smazaný, slovo, definice (oddělené tabulátory)
  export FILE        platné záznamy jako řádky slovo&lt;TAB&gt;definice; varování pro každý záznam, který
                     řádek nedokáže přesně zachytit (prázdné slovo se vynechá)
  import [--language=L | --unicode] TEXT FILE
                     přidá řádky slovo&lt;TAB&gt;definice ze souboru UTF-8 TEXT do seznamu FILE a případně ho
                     vytvoří; řádek, který se nevejde, zastaví import dřív, než se cokoli zapíše
                     (řádky končí LF, CRLF nebo CR)
                     Nový seznam je klasický (Windows-1252, slova do 11 písmen); s --language L
                     (kód BCP 47: de, pt-BR) vznikne seznam Unicode v tomto jazyce (libovolná abeceda,
                     slova do 20 písmen), s --unicode seznam Unicode bez uvedeného jazyka.
                     Seznam, který už slova obsahuje, si svůj druh ponechá
  convert [--language=L] LIST.DAT NEW.DAT
                     zapíše platná slova ze seznamu LIST.DAT do nového seznamu NEW.DAT druhého druhu:
                     z klasického seznamu se stane seznam Unicode (v jazyce L), ze seznamu Unicode klasický;
                     slovo, které se nevejde, je uvedeno a pak se nezapíše nic
  check FILE         ohlásí zbytek na konci, příznaky jiné než 0 a -1 a víc než 32767 záznamů
  compact [--force] FILE
                     odstraní smazané záznamy, jako to dělá uložení ve hře; seznam v původní podobě jde
                     do DATABASE.BAK v pracovní složce; soubor, ve kterém check najde problémy, zůstane
                     beze změny, pokud není zadáno --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     přidá aktivní položky dokumentu kvtml 2.0 (sbírky slov KDE): jako slovo text
                     překladu N nebo překladu s národním prostředím L (--locale de vezme i de_AT, když
                     žádný překlad není přesně de), jinak prvního identifikátoru, jako definici jeho
                     komentář; položka, která se nevejde, zastaví import dřív, než se cokoli zapíše,
                     ledaže je zadáno --skip-unfit, které přidá ostatní; každá taková položka je uvedena
                     Čtou se i dokumenty kvtml 1.0. Nový seznam je s --locale L seznam Unicode v jazyce L,
                     jinak klasický
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     zapíše platné záznamy jako dokument kvtml 2.0 s názvem T (jinak název souboru
                     seznamu) a s jediným identifikátorem s národním prostředím L (jinak en)
                     Sbírka ze seznamu Unicode má jazyk seznamu, pokud není zadáno --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     zapíše pracovní list ze seznamu jako PDF na papír podle národního prostředí (Letter
                     v Americe a na Filipínách, jinak A4) s názvem T (jinak název seznamu bez přípony),
                     každá strana s řádkem pro jméno a datum. KIND vocabulary (výchozí): tabulka slov
                     a jejich definic v pořadí seznamu; KIND puzzle: slova v zamíchaném pořadí jako
                     mezery k doplnění s definicemi jako nápovědami, potom očíslované řešení ve stejném
                     pořadí. Slova jsou všechna slova seznamu, nebo s --words ta uvedená (oddělená
                     čárkami, na velikosti písmen nezáleží; slovo, které v seznamu chybí, příkaz
                     zastaví), s --random N náhodně vybraných, s --missed N těch, která třída
                     nejčastěji neuhodla (podle skóre hry). List, o kterém rozhodla náhoda, má dole
                     číslo: --seed s tímto číslem vytvoří stejný list znovu. Výběr bez jediného slova
                     příkaz zastaví

Volba s hodnotou se zadává jako --název=HODNOTA nebo --název HODNOTA; „--“ ukončuje volby.

Výstup je v UTF-8; klasické seznamy ukládají Windows-1252, seznamy Unicode UTF-8. Návratový kód:
0 hotovo, 1 selhání nebo nalezené problémy, 2 chybné použití.

Copyright (C) 2026 Larkspur. Svobodný software pod licencí GNU General Public License, verze 3 nebo
novější (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); BEZ JAKÉKOLI ZÁRUKY.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (seznam vytvořený s --language L nebo --unicode pojme libovolnou abecedu a slova do %1 písmen)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml verze %1 se nečte; čtou se jen verze 1.0 a 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1“ není jazykový kód (jako de, pt-BR nebo sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 je %2; --language a --unicode volí druh jen u nového seznamu (hangman-words convert vytvoří seznam druhého druhu); nic nebylo importováno</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 je %2: stane se z něj klasický seznam, který nemá jazyk; vynech --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 už existuje; convert zapisuje nový seznam a žádný jiný nemění</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n slovo se nevejde do cílového seznamu (%2); nic nebylo zapsáno</numerusform>
            <numerusform>%1: %n slova se nevejdou do cílového seznamu (%2); nic nebylo zapsáno</numerusform>
            <numerusform>%1: %n slov se nevejde do cílového seznamu (%2); nic nebylo zapsáno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n slovo z %2, jako %3</numerusform>
            <numerusform>%1: %n slova z %2, jako %3</numerusform>
            <numerusform>%1: %n slov z %2, jako %3</numerusform>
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
        <translation>použití: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           hrát tento seznam slov místo naposledy hraného; hra si ho zapamatuje
  --backups-in-data-folder
                     ukládat zálohy uložených seznamů do ~/.local/share/Hangman místo do pracovní
                     složky (takto hru spouští nabídka pracovní plochy)
  --help             zobrazit tento text
  --version          zobrazit verzi
</translation>
    </message>
</context>
</TS>
