<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>O aplikácii Wendle Hangman</translation>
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
        <translation>Počas hry kláves F2 prečíta doteraz uhádnuté slovo, nesprávne pokusy a použité písmená.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Slovo sa nenašlo</translation>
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
        <translation>Definícia:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definícia</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Pridať do zdrojového zoznamu</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Pridať do cieľového zoznamu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Obesenec</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulujeme</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>VÝBORNE!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SLOVO:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINÍCIA:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Ruka so zdvihnutým palcom</translation>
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
        <translation>Zadaj názov nového súboru</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Musíš zadať názov nového súboru.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 už existuje. Otvára sa existujúci súbor.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Vytvoriť nový zoznam slov</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Vytvoriť zadaním slov</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Vytvoriť prenesením slov z iného zoznamu</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Zoznam v jazyku (ľubovoľná abeceda, slová do 20 písmen)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Jazyk zoznamu</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, alebo %2. Vybrané, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>žiadny</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Prenos slov</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Otvoriť &amp;zdrojový zoznam</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Otvoriť &amp;cieľový zoznam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Zdrojový zoznam:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Cieľový zoznam:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cieľ</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Zdrojový zoznam</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Cieľový zoznam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Zdrojový zoznam, %1. Cieľový zoznam, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nič sa nenašlo.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Vymazané: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Zmenené: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 pridané do %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Načítať zoznam slov znova, tak ako je teraz?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Nie je otvorený žiadny zoznam slov. Najprv nejaký vyber cez Súbor &gt; Otvoriť.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Editor zoznamu slov</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Tlačiť zoznam slov…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Zoznam slov</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Zoznam slov</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definícia</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Chyba prístupu k ceste alebo súboru (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Vstupno-výstupná chyba zariadenia (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Súbor sa nenašiel (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Prístup zamietnutý (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Neplatné volanie alebo argument: text obsahuje znak, ktorý zoznam slov nedokáže uložiť</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disk je plný (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Chybný názov alebo číslo súboru: zoznam slov nie je otvorený</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Chyba prístupu k ceste alebo súboru (%1 je %2, nie súbor: nebol otvorený)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nič sa nezapísalo.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Súbor %1 sa zmenil: iný program ho nahradil potom, ako bol otvorený tu.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Súbor %1 zmizol: iný program ho vymazal alebo presunul potom, ako bol otvorený tu.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Súbor %1 sa zmenil: iný program ho skrátil potom, ako bol načítaný tu.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Súbor %1 sa zmenil: iný program doň zapisoval potom, ako bol načítaný tu.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Prístup zamietnutý (%1 používa iný program%2: je tu otvorený len na hranie)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Neplatné volanie alebo argument: prvé slovo v %1 by sa začínalo ako zoznam v jazyku a zoznam by sa už nedal prečítať taký, aký je</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Dátové súbory (*.DAT)|*.DAT|Všetky súbory (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Môžeš použiť nápovedu.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n prázdne pole</numerusform>
            <numerusform>%n prázdne polia</numerusform>
            <numerusform>%n prázdnych polí</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>medzera</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Písmeno %1 už bolo použité.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Žiadna hra.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n z %1 nesprávnych pokusov.</numerusform>
            <numerusform>%n z %1 nesprávnych pokusov.</numerusform>
            <numerusform>%n z %1 nesprávnych pokusov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> v %n slove</numerusform>
            <numerusform> v %n slovách</numerusform>
            <numerusform> v %n slovách</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Žiadna hra. Zoznam musí mať aspoň dve slová.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nová hra, %n písmeno</numerusform>
            <numerusform>Nová hra, %n písmená</numerusform>
            <numerusform>Nová hra, %n písmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Správne, %1. Zatiaľ, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Nesprávne, %1. Zatiaľ, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Zatiaľ, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Nesprávne, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Použité písmená, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titulok</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 uvádza Wendle Hangman</translation>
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
        <translation>&amp;Vytvoriť nový zoznam slov</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Vy&amp;brať zoznam slov</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Začať &amp;hru znova</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Odkryť slovo</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Zadať &amp;tajné slovo…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Skóre…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Tí&amp;my…</translation>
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
        <translation>&amp;Vypnutý</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekúnd</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minúta</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minúty</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minúty</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minút</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Zvuk&amp;y</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Ná&amp;povedy</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Zapnúť nápovedy</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kedy zobraziť</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Zapnúť klávesnicu</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Písmená s &amp;diakritikou sa hádajú základným písmenom</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Farebne označiť správne a nesprávne písmená</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Zobraziť zostávajúce pok&amp;usy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Upraviť zoznam slov</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Prenos slov</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Ako hrať</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Témy pomocníka</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Technická &amp;podpora</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;O aplikácii Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Vzor pozadia</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Nápoveda</translation>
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
        <translation>Pre toto slovo nie je v zozname žiadna nápoveda.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tvoj zoznam slov má menej ako 2 slová. Na hranie vyber zoznam, ktorý má aspoň 2 slová.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Pri koľkých zostávajúcich pokusoch sa nápovedy zapnú? (0 nápovedy vypne, pri 10 sú zapnuté vždy)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Zadať tajné slovo</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Čas vypršal.</translation>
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
            <numerusform>Zostáva %n pokus</numerusform>
            <numerusform>Zostávajú %n pokusy</numerusform>
            <numerusform>Zostáva %n pokusov</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Zostávajúci čas: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Na ťahu: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n z %1 nesprávnych pokusov</numerusform>
            <numerusform>%n z %1 nesprávnych pokusov</numerusform>
            <numerusform>%n z %1 nesprávnych pokusov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, zapnuté</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, vypnuté</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Na ťahu, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Zostávajúci čas, %1</translation>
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
        <translation>Kľúčové slová</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Napíš slovo a potom ho vyber zo zoznamu:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hľadať</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Téma pomocníka s číslom %1 žiaľ neexistuje.</translation>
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
        <translation>Chybný formát súboru (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>hlavička zoznamu je skrátená</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>zoznam bol vytvorený novšou verziou tohto programu</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>hlavička zoznamu je poškodená</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasický zoznam</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>zoznam Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>zoznam Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>zoznam Unicode: %1 (%2)</translation>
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
        <translation>súbor príliš veľký na zámok</translation>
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
        <translation>nejaký program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 má %2 záznamov; zoznam slov pojme najviac %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nie je zadaný žiadny zoznam slov</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Zoznam slov %1 sa nedá otvoriť: je to %2, nie súbor. Zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Zoznam slov %1 sa nedá otvoriť: má viac ako %2 záznamov. Zostal bez zmeny.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Prístup zamietnutý (pre %1 sa nepodarilo nastaviť rovnako obmedzené práva ako pre zoznam)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Zoznam slov %1 používa iný program (%2).<byte value="xd"/>Je tu otvorený len na hranie: jeho slová sa tu nedajú pridávať, meniť ani mazať, kým ho ten program nezatvorí.<byte value="xd"/>Ak ten program už nebeží, vymaž %3 a otvor zoznam znova.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Zoznam je tu otvorený len na hranie.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 sa nedá upravovať: jeho zámok %2 je %3, nie súbor zámku; vymaž %2 a zoznam sa bude dať upravovať</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 sa nedá upravovať: jeho zámok %2 zanechal program, ktorý už nebeží (%3), a patrí používateľovi %4, takže sa odtiaľto nedá odstrániť; požiadaj používateľa %4 alebo správcu, aby ho vymazal</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Zoznam slov %1 nemožno otvoriť: %2. Zostal bez zmeny.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Tím %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Verzia %1 pre %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Pomocník žiaľ nie je k dispozícii: súbor pomocníka %1 sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Pomocník žiaľ nie je k dispozícii: súbor pomocníka %1 neobsahuje žiadne témy.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Slovo:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definícia (nápoveda, môže zostať prázdna):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Tímy</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Hrať v tímoch, striedať sa slovo po slove</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Počet tímov:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Tím %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (pomenovaná rúra)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>znakové zariadenie</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokové zariadenie</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>priečinok</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie obyčajný súbor</translation>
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
        <translation>Slovo, %1. Definícia, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 má viac ako %2 bajtov: nebol načítaný</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 sa nedalo prečítať ako skóre ani odložiť nabok</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nedá sa vytvoriť priečinok %1</translation>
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
        <translation>Od otvorenia tohto zoznamu</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Všetky hry s týmto zoznamom</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Najčastejšie neuhádnuté slová</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Koľkokrát</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Vymazať skóre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Nie je otvorený žiadny zoznam slov.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Zoznam slov: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Výhry: %1    Prehry: %2    Výhry za sebou: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Výhry: %1    Prehry: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Skoršie skóre tohto zoznamu sa nedalo prečítať; je uložené v %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Skóre sa nepodarilo uložiť: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>tohto zoznamu</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Vymazať skóre a neuhádnuté slová %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Skóre sa nepodarilo vymazať: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Zoznam slov, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Od otvorenia tohto zoznamu, výhry %1, prehry %2, výhry za sebou %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Všetky hry s týmto zoznamom, výhry %1, prehry %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Napíš slovo.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Slovo môže mať najviac %1 znakov.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Definícia môže mať najviac %1 znakov.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Tento text zoznam slov nedokáže uložiť.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Súbor nastavení %1 je %2, nie súbor, preto nebol načítaný. Hra sa spustí s predvolenými nastaveniami a ich zmeny sa neuložia.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Obesenec</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Škoda</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Tvár s rovnými ústami</translation>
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
        <translation>DEFINÍCIA:</translation>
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
        <translation>Zoznam slov %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 je priečinok, nie zoznam slov.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 je %2, nie zoznam slov.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Zoznam slov %1 sa nedá prečítať.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Zoznam slov %1 má viac ako %2 záznamov, viac, ako zoznam slov pojme.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Ukážkový zoznam slov %1 chýba.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Ukážkový zoznam slov sa nepodarilo skopírovať do %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Bolo vybrané Zrušiť.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Otvoriť ukážkový zoznam, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Vitaj v hre Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Vitaj v hre Wendle Hangman. Skôr ako začneš, otvor zoznam slov. Vyber jednu z možností nižšie.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Otvoriť ukážkový zoznam, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Vybrať zoznam na otvorenie</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Vytvoriť nový zoznam slov</translation>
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
            <numerusform>Zostáva %n sekunda</numerusform>
            <numerusform>Zostávajú %n sekundy</numerusform>
            <numerusform>Zostáva %n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Zostáva %n minúta</numerusform>
            <numerusform>Zostávajú %n minúty</numerusform>
            <numerusform>Zostáva %n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Zoznam v jazyku pojme ľubovoľnú abecedu a slová do %1 písmen: vytvor ho v okne „Vytvoriť nový zoznam slov“ alebo príkazom hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1“ nemožno uložiť do klasického zoznamu slov: obsahuje %2, čo Windows-1252 nemá. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>„%1“ má %2 písmen; klasický zoznam slov pojme slová najviac s %3 písmenami. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>definícia slova „%1“ má %2 znakov; klasický zoznam slov pojme najviac %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1“ obsahuje znak, ktorý nie je platným znakom Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>„%1“ má %2 písmen; zoznam slov pojme slová najviac s %3 písmenami</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1“ zaberá viac než %2 bajtov, ktoré zoznam slov ukladá pre slovo</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>definícia slova „%1“ má %2 znakov; zoznam slov pojme najviac %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>definícia slova „%1“ zaberá viac než %2 bajtov, ktoré zoznam slov ukladá pre definíciu</translation>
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
        <translation>Príliš veľa záznamov: %1 má %2 záznamov, najviac, koľko zoznam slov pojme</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; už zapísané záznamy sa nedali vziať späť: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 nie je prázdny: nemôže sa stať novým zoznamom</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Musíš vybrať cieľový zoznam.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Musíš vybrať zdrojový zoznam.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Zdrojový súbor musí byť iný ako cieľový súbor.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Cieľový súbor musí byť iný ako zdrojový súbor.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 pridané do %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 už je v %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 vymazané z %2.</translation>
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
        <translation>(bez nápovedy)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definícia</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: riešenie</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 sa nedá zapísať: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>stránky sa nedali vykresliť</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Tlač zoznamu slov</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Pracovný list</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Slovíčka: slová a ich definície</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Doplňovačka: medzery a nápovedy, s riešením</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Slová</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Všetky slová zoznamu</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Náhodne vybrané slová</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Slová, ktoré trieda najčastejšie neuhádla</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Koľko:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Doplňovačka alebo náhodne vybrané slová vyjdú s rovnakým číslom znova rovnako; číslo je vytlačené dole na liste.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Číslo listu:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tlačiť…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Ukážka…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Uložiť ako PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Slová vybrané v editore: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>nie je otvorený žiadny zoznam slov.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Zoznam slov sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Pracovný list sa nepodarilo vytlačiť.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Súbory PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Uložiť pracovný list ako PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Pracovný list bol uložený ako %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Pripravujú sa stránky…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Zoznam nemá žiadne slová pre pracovný list.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nie je v zozname: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>V editore nie sú vybrané žiadne slová.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Trieda zatiaľ nemá žiadne neuhádnuté slová z tohto zoznamu.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Pre pracovný list neboli vybrané žiadne slová.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nedá sa otvoriť %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 sa nedá zapísať; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 má %2 záznamov; ďalších %3 by dalo %4 a zoznam slov pojme najviac %5; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>zápis do %1 zlyhal: %2; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>zápis do %1 zlyhal: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nedá sa prečítať %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 má %2 záznamov; zoznam slov pojme najviac %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>záznam %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, riadok %2: %3; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 má %2 riadkov; zoznam slov pojme najviac %3 záznamov; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: žiadne slová na pridanie</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: pridané 1 slovo ako záznam %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: pridané %n slovo ako záznamy %2 až %3</numerusform>
            <numerusform>%1: pridané %n slová ako záznamy %2 až %3</numerusform>
            <numerusform>%1: pridaných %n slov ako záznamy %2 až %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 sa nedá zhutniť: súbor sa nenašiel</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nezhutnené: %1 je na zoznam slov príliš dlhý</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nezhutnené: %1 možno nie je zoznam slov; --force ho aj tak zhutní</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nezhutnené: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>uloženie %1 ohlásilo problém (pozri vyššie)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>slovo je prázdne, import by riadok odmietol; nezapísané</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>zlom riadka alebo tabulátor v ňom je zapísaný ako medzera</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>neplatné UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>medzi slovom a jeho definíciou chýba tabulátor</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>slovo je prázdne</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 sa nedá uložiť do zoznamu slov (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>slovo „%1“ má %2 znakov; zmestí sa najviac %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>definícia „%1“ má %2 znakov; zmestí sa najviac %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riadok %1, stĺpec %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entita „&amp;%1;“ nie je v dokumente definovaná a nič mimo neho sa nečíta</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>nie je to dokument kvtml: jeho koreňový prvok je &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entita „%1“ sa má čítať z „%2“; nič mimo dokumentu sa nečíta</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žiadny)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>žiadny identifikátor nemá miestne nastavenie „%1“ (miestne nastavenia: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>pred položkami nie je žiadny identifikátor, ktorý by hovoril, ktorý preklad je slovo; zadaj ho pomocou --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokument nemá žiadne položky</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>žiadna položka nemá preklad s id „%1“ (identifikátory: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>záznam %1: riadiaci znak v ňom je zapísaný ako medzera</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>záznam %1: jeho zlomy riadkov, tabulátory alebo rady medzier sa z kvtml vrátia ako jednotlivé medzery</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>záznam %1: slovo je prázdne; import dokumentu ho preskočí</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nedá sa zapísať %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>položka bez id na riadku %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>položka %1 (riadok %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 má %2 bajtov; dokument kvtml väčší ako %3 MB sa nečíta; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nemá preklad s id „%1“</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>preskočené 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: žiadne slová na pridanie: %2; nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: pridané 1 slovo ako záznam %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: pridané %n slovo ako záznamy %2 až %3; %4</numerusform>
            <numerusform>%1: pridané %n slová ako záznamy %2 až %3; %4</numerusform>
            <numerusform>%1: pridaných %n slov ako záznamy %2 až %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>záznam %1: príznak %2 nie je 0 (platný) ani -1 (vymazaný); číta sa ako platný</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>záznamov: %1; zoznam slov pojme najviac %2, takže ho hra neotvorí</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>použitie: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>zadaj --translation alebo --locale, nie obe</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>neznáma voľba „%1“; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1“ potrebuje hodnotu; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1“ nie je platné UTF-8; tento nástroj nedokáže súbor pomenovať (najprv ho premenuj)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>neznámy príkaz „%1“; pozri hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nedostatok pamäte</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 berie celé číslo od %2 do %3, nie „%4“</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>zadaj len jedno z --words, --random a --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>neznámy druh „%1“; použi vocabulary alebo puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: predtým %n záznam, potom %2; zoznam v pôvodnej podobe je v %3</numerusform>
            <numerusform>%1: predtým %n záznamy, potom %2; zoznam v pôvodnej podobe je v %3</numerusform>
            <numerusform>%1: predtým %n záznamov, potom %2; zoznam v pôvodnej podobe je v %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: zapísaná %n položka z %2</numerusform>
            <numerusform>%1: zapísané %n položky z %2</numerusform>
            <numerusform>%1: zapísaných %n položiek z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>preskočené %1: neaktívne %2, nezmestí sa %n</numerusform>
            <numerusform>preskočené %1: neaktívne %2, nezmestia sa %n</numerusform>
            <numerusform>preskočené %1: neaktívne %2, nezmestí sa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n z %2 sa nezmestí; nič sa neimportovalo (--skip-unfit pridá ostatné)</numerusform>
            <numerusform>%1: %n z %2 sa nezmestia; nič sa neimportovalo (--skip-unfit pridá ostatné)</numerusform>
            <numerusform>%1: %n z %2 sa nezmestí; nič sa neimportovalo (--skip-unfit pridá ostatné)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n položky</numerusform>
            <numerusform>%n položiek</numerusform>
            <numerusform>%n položiek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>zvyšok na konci s %n bajtom: počíta sa ako záznam %1</numerusform>
            <numerusform>zvyšok na konci s %n bajtmi: počíta sa ako záznam %1</numerusform>
            <numerusform>zvyšok na konci s %n bajtmi: počíta sa ako záznam %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>zvyšok na konci s %n bajtom: nie je to záznam; ďalšie pridané slovo ho prepíše</numerusform>
            <numerusform>zvyšok na konci s %n bajtmi: nie je to záznam; ďalšie pridané slovo ho prepíše</numerusform>
            <numerusform>zvyšok na konci s %n bajtmi: nie je to záznam; ďalšie pridané slovo ho prepíše</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n záznam, platných: %1, vymazaných: %2</numerusform>
            <numerusform>%n záznamy, platných: %1, vymazaných: %2</numerusform>
            <numerusform>%n záznamov, platných: %1, vymazaných: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nedá sa načítať čítačka kvtml: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nedá sa spustiť %1: %2</translation>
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
        <translation>použitie: hangman-words PRÍKAZ ARGUMENTY

  list FILE          každý záznam: číslo, platný alebo vymazaný, slovo, definícia (oddelené tabulátormi)
  export FILE        platné záznamy ako riadky slovo&lt;TAB&gt;definícia; upozornenie pre každý záznam, ktorý
                     riadok nedokáže presne zachytiť (prázdne slovo sa vynechá)
  import [--language=L | --unicode] TEXT FILE
                     pridá riadky slovo&lt;TAB&gt;definícia zo súboru UTF-8 TEXT do zoznamu FILE a prípadne ho
                     vytvorí; riadok, ktorý sa nezmestí, zastaví import skôr, než sa čokoľvek zapíše
                     (riadky končia LF, CRLF alebo CR)
                     Nový zoznam je klasický (Windows-1252, slová do 11 písmen); s --language L
                     (kód BCP 47: de, pt-BR) vznikne zoznam Unicode v tomto jazyku (ľubovoľná abeceda,
                     slová do 20 písmen), s --unicode zoznam Unicode bez uvedeného jazyka.
                     Zoznam, ktorý už slová obsahuje, si svoj druh ponechá
  convert [--language=L] LIST.DAT NEW.DAT
                     zapíše platné slová zo zoznamu LIST.DAT do nového zoznamu NEW.DAT druhého druhu:
                     z klasického zoznamu sa stane zoznam Unicode (v jazyku L), zo zoznamu Unicode klasický;
                     slovo, ktoré sa nezmestí, je uvedené a potom sa nezapíše nič
  check FILE         ohlási zvyšok na konci, príznaky iné ako 0 a -1 a viac ako 32767 záznamov
  compact [--force] FILE
                     odstráni vymazané záznamy, ako to robí uloženie v hre; zoznam v pôvodnej podobe
                     ide do DATABASE.BAK v pracovnom priečinku; súbor, v ktorom check nájde problémy,
                     zostane bez zmeny, ak nie je zadané --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     pridá aktívne položky dokumentu kvtml 2.0 (zbierky slov KDE): ako slovo text
                     prekladu N alebo prekladu s miestnym nastavením L (--locale de vezme aj de_AT, keď
                     žiadny preklad nie je presne de), inak prvého identifikátora, ako definíciu jeho
                     komentár; položka, ktorá sa nezmestí, zastaví import skôr, než sa čokoľvek zapíše,
                     ibaže je zadané --skip-unfit, ktoré pridá ostatné; každá taká položka je uvedená
                     Čítajú sa aj dokumenty kvtml 1.0. Nový zoznam je s --locale L zoznam Unicode v jazyku L,
                     inak klasický
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     zapíše platné záznamy ako dokument kvtml 2.0 s názvom T (inak názov súboru
                     zoznamu) a s jediným identifikátorom s miestnym nastavením L (inak en)
                     Zbierka zo zoznamu Unicode má jazyk zoznamu, ak nie je zadané --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     zapíše pracovný list zo zoznamu ako PDF na papier podľa miestneho nastavenia
                     (Letter v Amerike a na Filipínach, inak A4) s názvom T (inak názov zoznamu bez
                     prípony), každá strana s riadkom na meno a dátum. KIND vocabulary (predvolené):
                     tabuľka slov a ich definícií v poradí zoznamu; KIND puzzle: slová v zamiešanom
                     poradí ako medzery na doplnenie s definíciami ako nápovedami, potom očíslované
                     riešenie v rovnakom poradí. Slová sú všetky slová zoznamu, alebo s --words tie
                     uvedené (oddelené čiarkami, na veľkosti písmen nezáleží; slovo, ktoré v zozname
                     chýba, príkaz zastaví), s --random N náhodne vybraných, s --missed N tých, ktoré
                     trieda najčastejšie neuhádla (podľa skóre hry). List, o ktorom rozhodla náhoda,
                     má dole číslo: --seed s týmto číslom vytvorí rovnaký list znova. Výber bez
                     jediného slova príkaz zastaví

Voľba s hodnotou sa zadáva ako --názov=HODNOTA alebo --názov HODNOTA; „--“ ukončuje voľby.

Výstup je v UTF-8; klasické zoznamy ukladajú Windows-1252, zoznamy Unicode UTF-8. Návratový kód:
0 hotovo, 1 zlyhanie alebo nájdené problémy, 2 chybné použitie.

Copyright (C) 2026 Larkspur. Slobodný softvér pod licenciou GNU General Public License, verzia 3 alebo
novšia (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); BEZ AKEJKOĽVEK ZÁRUKY.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (zoznam vytvorený s --language L alebo --unicode pojme ľubovoľnú abecedu a slová do %1 písmen)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml verzie %1 sa nečíta; čítajú sa len verzie 1.0 a 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1“ nie je jazykový kód (ako de, pt-BR alebo sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 je %2; --language a --unicode volia druh len pri novom zozname (hangman-words convert vytvorí zoznam druhého druhu); nič sa neimportovalo</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 je %2: stane sa z neho klasický zoznam, ktorý nemá jazyk; vynechaj --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 už existuje; convert zapisuje nový zoznam a žiadny iný nemení</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n slovo sa nezmestí do cieľového zoznamu (%2); nič sa nezapísalo</numerusform>
            <numerusform>%1: %n slová sa nezmestia do cieľového zoznamu (%2); nič sa nezapísalo</numerusform>
            <numerusform>%1: %n slov sa nezmestí do cieľového zoznamu (%2); nič sa nezapísalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n slovo z %2, ako %3</numerusform>
            <numerusform>%1: %n slová z %2, ako %3</numerusform>
            <numerusform>%1: %n slov z %2, ako %3</numerusform>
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
        <translation>použitie: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           hrať tento zoznam slov namiesto naposledy hraného; hra si ho zapamätá
  --backups-in-data-folder
                     ukladať zálohy uložených zoznamov do ~/.local/share/Hangman namiesto do
                     pracovného priečinka (takto hru spúšťa ponuka pracovnej plochy)
  --help             zobraziť tento text
  --version          zobraziť verziu
</translation>
    </message>
</context>
</TS>
