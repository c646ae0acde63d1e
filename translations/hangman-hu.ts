<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>A Wendle Hangman névjegye</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>A Wendle Hangman ikonja</translation>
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
        <translation>Játék közben az F2 felolvassa az eddig kitalált szót, a rossz tippeket és a már használt betűket.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>A szó nem található</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Szó:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Meghatározás:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Meghatározás</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Hozzáadás a forráslistához</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Hozzáadás a céllistához</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Akasztófa</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulálunk</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GRATULÁLUNK!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SZÓ:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>JELENTÉS:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Felfelé tartott hüvelykujj</translation>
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
        <translation>Add meg az új fájl nevét</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Meg kell adnod az új fájl nevét.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 már létezik. A meglévő fájl nyílik meg.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Új szólista létrehozása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Szavak beírásával</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Szavak átvitelével egy másik szólistából</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Adott nyelvű lista (bármely ábécé, legfeljebb 20 betűs szavak)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>A lista nyelve</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, vagy %2. Választva, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Szavak átvitele</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Forráslista megnyitása</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Céllista megnyitása</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Forráslista:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Céllista:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Forráslista</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Céllista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Forráslista, %1. Céllista, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nincs találat.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 törölve.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 módosítva.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 hozzáadva ehhez: %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Újra betöltöd a szólistát úgy, ahogy most van?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Nincs megnyitott szólista. Előbb válassz egyet a Fájl &gt; Megnyitás menüponttal.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Szólista-szerkesztő</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>Szólista &amp;nyomtatása…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Szólista</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Szólista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Meghatározás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Elérésiút- vagy fájlelérési hiba (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Eszköz be- vagy kimeneti hibája (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>A fájl nem található (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Hozzáférés megtagadva (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Érvénytelen eljáráshívás vagy argumentum: a szöveg olyan karaktert tartalmaz, amelyet egy szólista nem tud tárolni</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>A lemez megtelt (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Hibás fájlnév vagy fájlszám: a szólista nincs megnyitva</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Elérésiút- vagy fájlelérési hiba (%1 %2, nem fájl: nem nyílt meg)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Semmi sem lett kiírva.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 megváltozott: egy másik program lecserélte, miután itt megnyílt.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 eltűnt: egy másik program törölte vagy áthelyezte, miután itt megnyílt.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 megváltozott: egy másik program megrövidítette, miután itt beolvasásra került.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 megváltozott: egy másik program írt bele, miután itt beolvasásra került.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Hozzáférés megtagadva (%1 fájlt egy másik program használja%2: itt csak játékra van megnyitva)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Érvénytelen eljáráshívás vagy argumentum: %1 első szava úgy kezdődne, ahogyan egy adott nyelvű lista, és a listát már nem lehetne úgy olvasni, ahogy van</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Adatfájlok (*.DAT)|*.DAT|Minden fájl (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>A Súgás gomb használható.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n üres hely</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>szóköz</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>A(z) %1 betűt már használtad.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Nincs játék.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n rossz tipp a megengedett %1 közül.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> %n szóban</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Nincs játék. A listában legalább két szónak kell lennie.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Új játék, %n betű</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Jó, %1. Eddig, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Rossz, %1. Eddig, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Eddig, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Rossz, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Használt betűk, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>A(z) %1 bemutatja: Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>Ú&amp;j szólista létrehozása</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Szó&amp;lista kiválasztása</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Játék új&amp;rakezdése</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Szó &amp;felfedése</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Titkos szó megadása…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Eredmények…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Csapatok…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Új &amp;mérkőzés</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Időkorlát</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Ki</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 másodperc</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 perc</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 perc</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 perc</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 perc</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>&amp;Hangok</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Súgások</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>Súgások &amp;bekapcsolása</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Mikor jelenjenek meg</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Billentyűzet bekapcsolása</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Az ékezetes betűk az alapbetűvel is kitalálhatók</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Jó és rossz betűk szí&amp;nezése</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Hátralévő ti&amp;ppek mutatása</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>Szólista &amp;szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>Szavak át&amp;vitele</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Teljes képernyő</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Hogyan kell játszani</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Súgó&amp;témák</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Műszaki támogatás</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>A Wendle Hangman &amp;névjegye</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Háttérminta</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Súgás</translation>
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
        <translation>Ehhez a szóhoz nincs súgás a listában.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>A szólistádban kevesebb mint 2 szó van. A játékhoz válassz olyan szólistát, amelyben legalább 2 szó van.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Hány hátralévő tippnél jelenjen meg a súgás? (0 kikapcsolja a súgást, 10 esetén mindig elérhető)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Titkos szó megadása</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Lejárt az idő.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>%1 betű</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Még %n tipp maradt</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Hátralévő idő: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Soron következik: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n rossz tipp a megengedett %1 közül</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, be</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, ki</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Soron következik, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Hátralévő idő, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Cím nélküli téma</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Kulcsszavak</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>Í&amp;rj be egy szót, majd válaszd ki a listából:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Tartalom</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Keresés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Sajnos nincs %1. számú súgótéma.</translation>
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
        <translation>Hibás fájlformátum (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>a lista fejléce csonka</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>a listát a program egy újabb verziója készítette</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>a lista fejléce sérült</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasszikus lista</translation>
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
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>szimbolikus link</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>egy zároláshoz túlságosan nagy fájl</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, %2. folyamat, gép: %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>egy program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1: %2 rekord; egy szólista legfeljebb %3 rekordot tárol</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nincs megadva szólista</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>A(z) %1 szólista nem nyitható meg: ez %2, nem fájl. Változatlanul maradt.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>A(z) %1 szólista nem nyitható meg: több mint %2 rekordja van. Változatlanul maradt.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Hozzáférés megtagadva (a(z) %1 fájlt nem sikerült ugyanolyan védetté tenni, mint a listát)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>A(z) %1 szólistát egy másik program használja (%2).<byte value="xd"/>Itt csak játékra van megnyitva: a szavai itt nem bővíthetők, nem módosíthatók és nem törölhetők, amíg az a program be nem zárja.<byte value="xd"/>Ha az a program már nem fut, töröld ezt: %3, és nyisd meg újra a listát.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>A lista itt csak játékra van megnyitva.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 nem szerkeszthető: a(z) %2 zárolása %3, nem zárolófájl; a lista szerkesztéséhez töröld ezt: %2</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 nem szerkeszthető: a(z) %2 zárolást egy már nem futó program hagyta itt (%3), és %4 felhasználóé, ezért innen nem törölhető; kérd meg %4 felhasználót vagy egy rendszergazdát, hogy törölje</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>A(z) %1 szólista nem nyitható meg: %2. Változatlan maradt.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>%1. csapat</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Verzió: %1, %2 rendszerre</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Sajnos a súgó nem érhető el: a(z) %1 súgófájl nem olvasható.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Sajnos a súgó nem érhető el: a(z) %1 súgófájlban nincsenek súgótémák.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Mutasd</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Szó:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Meghatározás (a súgás, üresen is maradhat):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Csapatok</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Játék csapatokban, szavanként felváltva</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Csapatok száma:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>%1. csapat:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (nevesített cső)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>karakteres eszköz</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokkos eszköz</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>mappa</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem közönséges fájl</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>A szó, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>A szó, %1. Meghatározás, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 hosszabb, mint %2 bájt: nem lett beolvasva</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 nem olvasható be eredményként, és félre sem tehető</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>a(z) %1 mappa nem hozható létre</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Ez a mérkőzés</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>A lista megnyitása óta</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Minden játék ezzel a listával</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Legtöbbször eltévesztett szavak</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Hányszor</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Eredmények törlése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Nincs megnyitott szólista.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Szólista: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Győzelem: %1    Vereség: %2    Győzelmi sorozat: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Győzelem: %1    Vereség: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>A lista korábbi eredményei nem olvashatók; itt vannak megőrizve: %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Az eredményeket nem sikerült megőrizni: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>ez a lista</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Törlöd a következő eredményeit és eltévesztett szavait: %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Az eredményeket nem sikerült törölni: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Szólista, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>A lista megnyitása óta, győzelem %1, vereség %2, győzelmi sorozat %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Minden játék ezzel a listával, győzelem %1, vereség %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Írj be egy szót.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Egy szó legfeljebb %1 karakteres lehet.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Egy meghatározás legfeljebb %1 karakteres lehet.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Ezt a szöveget egy szólista nem tudja tárolni.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>A(z) %1 beállításfájl %2, nem fájl, ezért nem lett beolvasva. A játék az alapbeállításokkal indul, és a módosításaik nem maradnak meg.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Akasztófa</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Sajnos nem sikerült</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Egyenes szájú arc</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>SAJNOS!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SZÓ:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>JELENTÉS:</translation>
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
        <translation>A(z) %1 szólista nem létezik.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 egy mappa, nem szólista.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 %2, nem szólista.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>A(z) %1 szólista nem olvasható.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>A(z) %1 szólistának több mint %2 rekordja van, több, mint amennyit egy szólista tárolni tud.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>A(z) %1 mintalista hiányzik.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>A mintalistát nem sikerült ide másolni: %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>A Mégse gombot választottad.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>A mintalista megnyitása: %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Üdv a Wendle Hangmanben</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Üdv a Wendle Hangmanben! Mielőtt elkezded, nyiss meg egy szólistát. Válassz az alábbiak közül.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>A mintalista megnyitása: WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Szólista választása</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Új szólista létrehozása</translation>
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
            <numerusform>Még %n másodperc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Még %n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Egy adott nyelvű lista bármely ábécét és legfeljebb %1 betűs szavakat tárol: hozz létre egyet az „Új szólista létrehozása” ablakban vagy a hangman-words --language paranccsal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1” nem tárolható klasszikus szólistában: %2 szerepel benne, ami a Windows-1252-ből hiányzik. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>„%1” %2 betűs; egy klasszikus szólista legfeljebb %3 betűs szavakat tárol. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>„%1” meghatározása %2 karakter hosszú; egy klasszikus szólista legfeljebb %3 karaktert tárol</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1” olyan karaktert tartalmaz, amely nem érvényes Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>„%1” %2 betűs; egy szólista legfeljebb %3 betűs szavakat tárol</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1” meghaladja azt a(z) %2 bájtot, amelyet egy szólista egy szónak tárol</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>„%1” meghatározása %2 karakter hosszú; egy szólista legfeljebb %3 karaktert tárol</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>„%1” meghatározása meghaladja azt a(z) %2 bájtot, amelyet egy szólista egy meghatározásnak tárol</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Hibás rekordszám: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Túl sok rekord: %1 %2 rekordot tartalmaz, a legtöbbet, amennyit egy szólista tárolni tud</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; a már kiírt rekordokat nem sikerült visszavonni: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 nem üres: nem lehet belőle új lista</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Ki kell választanod egy céllistát.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Ki kell választanod egy forráslistát.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>A forrásfájlnak különböznie kell a célfájltól.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>A célfájlnak különböznie kell a forrásfájltól.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 hozzáadva ehhez: %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 már szerepel itt: %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 törölve innen: %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. oldal / %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>%1. lap</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(nincs súgás)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Meghatározás</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: megoldókulcs</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>az oldalakat nem sikerült megrajzolni</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Szólista nyomtatása</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feladatlap</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Szószedet: a szavak és a meghatározásuk</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Kitöltős: üres helyek és súgások, megoldókulccsal</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Szavak</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>A lista összes szava</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Véletlenszerűen húzott szavak</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Az osztály által legtöbbször eltévesztett szavak</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hány darab:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>A kitöltős feladat vagy a véletlen szavak ugyanazzal a számmal ugyanúgy jönnek ki újra; a szám a lap alján olvasható.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Lapszám:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Nyomtatás…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Előnézet…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Mentés PDF-be…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>A szerkesztőben kijelölt szavak: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>nincs megnyitott szólista.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>A szólista nem olvasható: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. oldal / %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>A feladatlapot nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-fájlok (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Feladatlap mentése PDF-be</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>A feladatlap mentve: %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Az oldalak előkészítése…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>A listában nincsenek szavak, amelyeket feladatlapra lehetne tenni.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nincs a listában: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>A szerkesztőben nincsenek kijelölt szavak.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Az osztály még egyetlen szót sem tévesztett el ebből a listából.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Nincsenek kiválasztott szavak a feladatlaphoz.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 nem írható; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1: %2 rekord; további %3 után %4 lenne, de egy szólista legfeljebb %5 rekordot tárol; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>az írás sikertelen ide: %1: %2; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>az írás sikertelen ide: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 nem olvasható: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1: %2 rekord; egy szólista legfeljebb %3 rekordot tárol</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>%1. rekord: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, %2. sor: %3; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1: %2 sor; egy szólista legfeljebb %3 rekordot tárol; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: nincs hozzáadható szó</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: 1 szó hozzáadva %2. rekordként</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: %n szó hozzáadva %2–%3. rekordként</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 nem tömöríthető: a fájl nem található</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nincs tömörítve: %1 túl hosszú egy szólistához</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nincs tömörítve: %1 talán nem szólista; a --force így is tömöríti</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nincs tömörítve: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>%1 mentése problémát jelzett (lásd fent)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>a szó üres, így az importálás elutasítaná a sort; nincs kiírva</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>a benne lévő sortörés vagy tabulátor szóközként lesz kiírva</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>nem érvényes UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>nincs tabulátor a szó és a meghatározása között</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>a szó üres</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 nem tárolható szólistában (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>a(z) „%1” szó %2 karakteres; legfeljebb %3 fér el</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>a(z) „%1” meghatározása %2 karakteres; legfeljebb %3 fér el</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1. sor, %2. oszlop: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>a(z) „&amp;%1;” entitás nincs definiálva a dokumentumban, és a dokumentumon kívülről semmi sem lesz beolvasva</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>nem kvtml-dokumentum: a gyökéreleme &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>a(z) „%1” entitást innen kellene beolvasni: „%2”; a dokumentumon kívülről semmi sem lesz beolvasva</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>egyetlen azonosító nyelvi beállítása sem „%1” (a nyelvi beállítások: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>a bejegyzések előtt nincs azonosító, amely megmondaná, melyik fordítás a szó; add meg a --translation kapcsolóval</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>a dokumentumban nincsenek bejegyzések</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>egyik bejegyzésnek sincs „%1” azonosítójú fordítása (az azonosítók: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>%1. rekord: a benne lévő vezérlőkarakter szóközként lesz kiírva</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>%1. rekord: a sortörései, tabulátorai vagy szóközsorai a kvtml-ből egyetlen szóközként jönnek vissza</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>%1. rekord: a szó üres; a dokumentum importálása kihagyja</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>azonosító nélküli bejegyzés a(z) %1. sorban</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>%1. bejegyzés (%2. sor)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1: %2 bájt; a %3 MB-nál nagyobb kvtml-dokumentum nem olvasható; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nincs „%1” azonosítójú fordítása</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 kihagyva</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: nincs hozzáadható szó: %2; semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: 1 szó hozzáadva %2. rekordként; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: %n szó hozzáadva %2–%3. rekordként; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>%1. rekord: a(z) %2 jelző se nem 0 (élő), se nem -1 (törölt); élőként olvasódik</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 rekord: egy szólista legfeljebb %2 rekordot tárol, ezért a játék nem nyitja meg</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>használat: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>a --translation vagy a --locale kapcsolót add meg, ne mindkettőt</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>ismeretlen kapcsoló: „%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1” értéket vár; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1” nem érvényes UTF-8; ez az eszköz nem tudja megnevezni ezt a fájlt (előbb nevezd át)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>ismeretlen parancs: „%1”; lásd: hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>elfogyott a memória</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 egész számot vár %2 és %3 között, nem ezt: „%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>a --words, --random és --missed közül csak egyet adj meg</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>ismeretlen fajta: „%1”; használd a vocabulary vagy a puzzle értéket</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: előtte %n rekord, utána %2; a lista korábbi állapota itt van: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: %n bejegyzés kiírva ebből: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 kihagyva: %2 inaktív, %n nem fér el</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %2 közül %n nem fér el; semmi sem lett importálva (a --skip-unfit hozzáadja a többit)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n bejegyzés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>%n bájtos töredék a végén: %1. rekordnak számít</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>%n bájtos töredék a végén: nem rekord; a következő hozzáadott szó felülírja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n rekord, %1 élő, %2 törölt</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>a kvtml-olvasó nem tölthető be: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 nem indítható: %2</translation>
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
        <translation>használat: hangman-words PARANCS ARGUMENTUMOK

  list FILE          minden rekord: sorszám, élő vagy törölt, szó, meghatározás (tabulátorral elválasztva)
  export FILE        az élő rekordok szó&lt;TAB&gt;meghatározás sorokként; figyelmeztetés minden rekordnál,
                     amelyet egy sor nem tud pontosan visszaadni (az üres szó kimarad)
  import [--language=L | --unicode] TEXT FILE
                     a TEXT UTF-8 fájl szó&lt;TAB&gt;meghatározás sorait hozzáadja a FILE listához, és ha
                     kell, létrehozza; egy nem illeszkedő sor leállítja az importálást, mielőtt bármi
                     kiírásra kerülne (a sorok végén LF, CRLF vagy CR áll)
                     Az új lista klasszikus (Windows-1252, legfeljebb 11 betűs szavak); a --language L
                     kapcsolóval (BCP 47 címke: de, pt-BR) ilyen nyelvű Unicode-lista (bármely ábécé,
                     legfeljebb 20 betűs szavak), a --unicode kapcsolóval nyelv nélküli Unicode-lista.
                     A szavakat már tartalmazó lista megtartja a fajtáját
  convert [--language=L] LIST.DAT NEW.DAT
                     a LIST.DAT élő szavait a másik fajtájú új NEW.DAT listába írja: a klasszikus listából
                     Unicode-lista lesz (L nyelvű), a Unicode-listából klasszikus; a nem illeszkedő szót
                     megnevezi, és ekkor semmit sem ír ki
  check FILE         jelzi a végén lévő töredéket, a 0-tól és -1-től eltérő jelzőket és a 32767-nél
                     több rekordot
  compact [--force] FILE
                     eltávolítja a törölt rekordokat, ahogy a játék mentése is; a lista korábbi állapota
                     a munkakönyvtár DATABASE.BAK fájljába kerül; az a fájl, amelyben a check hibát
                     talál, érintetlen marad, hacsak nincs megadva a --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     hozzáadja egy kvtml 2.0 dokumentum (a KDE szógyűjteményei) aktív bejegyzéseit:
                     szóként az N. fordítás vagy az L nyelvi beállítású fordítás szövegét (a --locale de
                     a de_AT-t is elfogadja, ha egyik fordítás sem pontosan de), alapból az első
                     azonosítóét, meghatározásként a megjegyzését; egy nem illeszkedő bejegyzés
                     leállítja az importálást, mielőtt bármi kiírásra kerülne, kivéve a --skip-unfit
                     esetén, amely a többit hozzáadja; minden ilyen bejegyzést megnevez
                     A kvtml 1.0 dokumentumokat is beolvassa. Az új lista --locale L esetén L nyelvű
                     Unicode-lista, egyébként klasszikus
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     az élő rekordokat T című kvtml 2.0 dokumentumként írja ki (alapból a lista
                     fájlneve), egyetlen azonosítója L nyelvi beállítású (alapból en)
                     Egy Unicode-lista gyűjteménye a lista nyelvét kapja, hacsak nincs megadva --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     a listából feladatlapot ír PDF-be a nyelvi beállítás papírméretén (Amerikában és
                     a Fülöp-szigeteken Letter, máshol A4), T címmel (alapból a lista neve kiterjesztés
                     nélkül), minden oldalon egy sorral a névnek és a dátumnak. KIND vocabulary (alap):
                     a szavak és meghatározásaik táblázata a lista sorrendjében; KIND puzzle: a szavak
                     összekevert sorrendben, kitöltendő üres helyekként, a meghatározásokkal mint
                     súgásokkal, utána számozott megoldókulcs ugyanabban a sorrendben. A szavak a lista
                     összes szava, vagy --words esetén a megnevezettek (vesszővel elválasztva, kis- és
                     nagybetűtől függetlenül; egy, a listából hiányzó szó leállítja a parancsot),
                     --random esetén N véletlenszerűen húzott, --missed esetén az az N, amelyet az
                     osztály legtöbbször eltévesztett (a játék eredményeiből). A véletlentől függő lap
                     alján egy szám áll: a --seed ezzel a számmal újra ugyanazt a lapot készíti. Ha
                     egyetlen szó sincs kiválasztva, a parancs leáll

Az értéket váró kapcsoló így adható meg: --név=ÉRTÉK vagy --név ÉRTÉK; a „--” lezárja a kapcsolókat.

A kimenet UTF-8; a klasszikus listák Windows-1252, a Unicode-listák UTF-8 kódolásúak. Kilépési kód:
0 kész, 1 hiba vagy talált problémák, 2 hibás használat.

Copyright (C) 2026 Larkspur. Szabad szoftver a GNU General Public License 3. vagy újabb verziója szerint
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); SEMMILYEN GARANCIA NINCS.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (a --language L vagy a --unicode kapcsolóval készült lista bármely ábécét és legfeljebb %1 betűs szavakat tárol)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>a kvtml %1 verziója nem olvasható; csak az 1.0-s és a 2.0-s verzió</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1” nem nyelvi címke (mint például de, pt-BR vagy sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 egy %2; a --language és a --unicode csak új lista fajtáját választja meg (a hangman-words convert a másik fajtájú listát készít); semmi sem lett importálva</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 egy %2: klasszikus lista lesz belőle, amelynek nincs nyelve; hagyd el a --language kapcsolót</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 már létezik; a convert új listát ír, és egyetlen másikat sem módosít</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n szó nem fér el a céllistában (%2); semmi sem lett kiírva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n szó ebből: %2; a lista fajtája: %3</numerusform>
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
        <translation>használat: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           ezzel a szólistával játszik a legutóbbi helyett; a játék megjegyzi
  --backups-in-data-folder
                     a mentett listák biztonsági másolatait a ~/.local/share/Hangman mappában tartja
                     a munkakönyvtár helyett (az asztal menüje így indítja a játékot)
  --help             megjeleníti ezt a szöveget
  --version          megjeleníti a verziót
</translation>
    </message>
</context>
</TS>
