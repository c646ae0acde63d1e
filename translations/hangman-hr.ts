<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>O igri Wendle Hangman</translation>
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
        <translation>Tijekom igre tipka F2 pročita dosad pogođenu riječ, pogrešne pokušaje i upotrijebljena slova.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Riječ nije pronađena</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Riječ:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Riječ</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definicija:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicija</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Dodaj u izvorni popis</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Dodaj u odredišni popis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Vješala</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Čestitamo</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>BRAVO!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>RIJEČ:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICIJA:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Ruka s podignutim palcem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Upiši ime nove datoteke</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Moraš upisati ime nove datoteke.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 već postoji. Otvara se postojeća datoteka.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Stvori novi popis riječi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Stvori upisivanjem riječi</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Stvori prijenosom riječi iz drugog popisa</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Popis na jeziku (bilo koje pismo, riječi do 20 slova)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Jezik popisa</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 ili %2. Odabrano, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Prijenos riječi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Otvori &amp;izvorni popis</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Otvori &amp;odredišni popis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Izvorni popis:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Odredišni popis:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Odredište</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Izvorni popis</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Odredišni popis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Izvorni popis, %1. Odredišni popis, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nema pogotka.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Izbrisano: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Promijenjeno: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Riječ %1 dodana je u %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Ponovno učitati popis riječi, takav kakav je sada?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Nijedan popis riječi nije otvoren. Najprije odaberi jedan preko Datoteka &gt; Otvori.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Uređivač popisa riječi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>Is&amp;piši popis riječi…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Popis riječi</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Popis riječi</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Riječ</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicija</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Pogreška pristupa putanji ili datoteci (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Ulazno-izlazna pogreška uređaja (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Datoteka nije pronađena (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Pristup odbijen (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Neispravan poziv ili argument: tekst sadrži znak koji popis riječi ne može spremiti</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disk je pun (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Pogrešno ime ili broj datoteke: popis riječi nije otvoren</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Pogreška pristupa putanji ili datoteci (%1 je %2, a ne datoteka: nije otvorena)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Ništa nije zapisano.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Datoteka %1 se promijenila: drugi ju je program zamijenio nakon što je ovdje otvorena.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Datoteke %1 više nema: drugi ju je program izbrisao ili premjestio nakon što je ovdje otvorena.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Datoteka %1 se promijenila: drugi ju je program skratio nakon što je ovdje učitana.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Datoteka %1 se promijenila: drugi je program pisao u nju nakon što je ovdje učitana.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Pristup odbijen (%1 koristi drugi program%2: ovdje je otvorena samo za igru)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Neispravan poziv ili argument: prva riječ popisa %1 počinjala bi kao popis na jeziku, pa se popis više ne bi čitao kakav jest</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Podatkovne datoteke (*.DAT)|*.DAT|Sve datoteke (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Možeš upotrijebiti savjet.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n prazno polje</numerusform>
            <numerusform>%n prazna polja</numerusform>
            <numerusform>%n praznih polja</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>razmak</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Slovo %1 je već upotrijebljeno.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Nema igre.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n od %1 pogrešnih pokušaja.</numerusform>
            <numerusform>%n od %1 pogrešnih pokušaja.</numerusform>
            <numerusform>%n od %1 pogrešnih pokušaja.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> u %n riječi</numerusform>
            <numerusform> u %n riječi</numerusform>
            <numerusform> u %n riječi</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Nema igre. Popis mora imati barem dvije riječi.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nova igra, %n slovo</numerusform>
            <numerusform>Nova igra, %n slova</numerusform>
            <numerusform>Nova igra, %n slova</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Točno, %1. Dosad, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Netočno, %1. Dosad, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Dosad, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Netočno, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Upotrijebljena slova, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 predstavlja Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Igra</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Stvori novi popis riječi</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Odaberi popis riječi</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Ponovno pokreni igru</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Otk&amp;rij riječ</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Upiši &amp;tajnu riječ…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>Re&amp;zultati…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Ekipe…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Novi &amp;meč</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Vremensko ograničenje</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Isključeno</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekundi</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuta</translation>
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
        <translation>&amp;5 minuta</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Zvu&amp;kovi</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Sav&amp;jeti</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Uključi savjete</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kada se prikazuju</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Uključi tipkov&amp;nicu</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Slova s &amp;dijakritičkim znakovima pogađaju se osnovnim slovom</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Oboji točna i pogrešna s&amp;lova</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Prikaži preostale pok&amp;ušaje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uređivanje</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Uredi popis riječi</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Prijenos riječi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Prikaz</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Cijeli zaslon</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Kako igrati</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Teme pomoći</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Tehnička &amp;podrška</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;O igri Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Uzorak pozadine</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Savjet</translation>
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
        <translation>Za ovu riječ u popisu nema savjeta.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tvoj popis ima manje od 2 riječi. Za igru odaberi popis koji ima barem 2 riječi.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Kod koliko preostalih pokušaja se savjeti uključuju? (0 isključuje savjete, kod 10 su uvijek dostupni)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Upiši tajnu riječ</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Vrijeme je isteklo.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Slovo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Preostao je %n pokušaj</numerusform>
            <numerusform>Preostala su %n pokušaja</numerusform>
            <numerusform>Preostalo je %n pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Preostalo vrijeme: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Na redu: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n od %1 pogrešnih pokušaja</numerusform>
            <numerusform>%n od %1 pogrešnih pokušaja</numerusform>
            <numerusform>%n od %1 pogrešnih pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, uključeno</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, isključeno</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Na redu, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Preostalo vrijeme, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tema bez naslova</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Sadržaj</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ključne riječi</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Upiši riječ, zatim je odaberi s popisa:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sadržaj</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Traži</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Nažalost, nema teme pomoći s brojem %1.</translation>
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
        <translation>Neispravan format datoteke (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>zaglavlje popisa je odrezano</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>popis je stvorila novija inačica ovog programa</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>zaglavlje popisa je oštećeno</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasični popis</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>popis Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>popis Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>popis Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>simbolička poveznica</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>datoteka mnogo prevelika za zaključavanje</translation>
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
        <translation>neki program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ima %2 zapisa; popis riječi može imati najviše %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nije naveden nijedan popis riječi</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Popis riječi %1 ne može se otvoriti: to je %2, a ne datoteka. Ostavljen je kakav jest.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Popis riječi %1 ne može se otvoriti: ima više od %2 zapisa. Ostavljen je kakav jest.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Pristup odbijen (%1 nije bilo moguće učiniti jednako privatnim kao popis)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Popis riječi %1 koristi drugi program (%2).<byte value="xd"/>Ovdje je otvoren samo za igru: njegove se riječi ovdje ne mogu dodavati, mijenjati ni brisati dok ga taj program ne zatvori.<byte value="xd"/>Ako taj program više ne radi, izbriši %3 i ponovno otvori popis.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Popis je ovdje otvoren samo za igru.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 se ne može uređivati: njegovo zaključavanje %2 je %3, a ne datoteka zaključavanja; izbriši %2 pa će se popis moći uređivati</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 se ne može uređivati: zaključavanje %2 ostavio je program koji više ne radi (%3), a pripada korisniku %4, pa se odavde ne može ukloniti; zamoli korisnika %4 ili administratora da ga izbriše</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Popis riječi %1 ne može se otvoriti: %2. Ostavljen je kakav jest.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Ekipa %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Inačica %1 za %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Nažalost, pomoć nije dostupna: datoteka pomoći %1 nije se mogla pročitati.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Nažalost, pomoć nije dostupna: datoteka pomoći %1 nema nijednu temu.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Riječ:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definicija (savjet, može ostati prazna):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Ekipe</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Igraj u ekipama, naizmjence riječ po riječ</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Broj ekipa:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Ekipa %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (imenovana cijev)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>znakovni uređaj</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokovni uređaj</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>utičnica</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nije obična datoteka</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Riječ, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Riječ, %1. Definicija, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>Datoteka %1 veća je od %2 bajtova: nije učitana</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 nije se moglo pročitati kao rezultati niti premjestiti na stranu</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>ne može se stvoriti mapa %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Ovaj meč</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Otkako je popis otvoren</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Sve igre s ovim popisom</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Najčešće promašene riječi</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Riječ</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Koliko puta</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Očisti rezultate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Nijedan popis riječi nije otvoren.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Popis riječi: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Pobjede: %1    Porazi: %2    Pobjede zaredom: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Pobjede: %1    Porazi: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Raniji rezultati ovog popisa nisu se mogli pročitati; čuvaju se u %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Rezultati se nisu mogli spremiti: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>ovog popisa</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Očistiti rezultate i promašene riječi %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Rezultati se nisu mogli očistiti: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Popis riječi, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Otkako je popis otvoren, pobjede %1, porazi %2, pobjede zaredom %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Sve igre s ovim popisom, pobjede %1, porazi %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Upiši riječ.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Riječ može imati najviše %1 znakova.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Definicija može imati najviše %1 znakova.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Popis riječi ne može spremiti ovaj tekst.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Datoteka postavki %1 je %2, a ne datoteka, pa nije učitana. Igra počinje sa zadanim postavkama, a njihove se promjene neće spremiti.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Vješala</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Šteta</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Lice s ravnim ustima</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ŠTETA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>RIJEČ:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICIJA:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Popis riječi %1 ne postoji.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 je mapa, a ne popis riječi.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 je %2, a ne popis riječi.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Popis riječi %1 ne može se pročitati.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Popis riječi %1 ima više od %2 zapisa, više nego što popis riječi može imati.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Nedostaje ogledni popis riječi %1.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Ogledni popis riječi nije se mogao kopirati u %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Odabrano je Odustani.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Otvori ogledni popis, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Dobro došli u Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Dobro došli u Wendle Hangman. Prije početka otvori popis riječi. Odaberi jednu od mogućnosti ispod.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Otvori ogledni popis, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Odaberi popis za otvaranje</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Stvori novi popis riječi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Još %n sekunda</numerusform>
            <numerusform>Još %n sekunde</numerusform>
            <numerusform>Još %n sekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Još %n minuta</numerusform>
            <numerusform>Još %n minute</numerusform>
            <numerusform>Još %n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekundi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Popis na jeziku prima bilo koje pismo i riječi do %1 slova: stvorite ga sa „Stvori novi popis riječi” ili s hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>Riječ „%1” ne može se spremiti u klasični popis riječi: sadrži %2, čega nema u Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>Riječ „%1” ima slova: %2; klasični popis riječi prima riječi od najviše %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>definicija riječi „%1” ima znakova: %2; klasični popis riječi prima najviše %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>riječ „%1” sadrži znak koji nije ispravan Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>riječ „%1” ima slova: %2; popis riječi prima riječi od najviše %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>riječ „%1” zauzima više od %2 bajtova koje popis riječi sprema za riječ</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>definicija riječi „%1” ima znakova: %2; popis riječi prima najviše %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>definicija riječi „%1” zauzima više od %2 bajtova koje popis riječi sprema za definiciju</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Pogrešan broj zapisa %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Previše zapisa: %1 ima %2 zapisa, najviše što popis riječi može imati</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; već zapisani zapisi nisu se mogli poništiti: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>Datoteka %1 nije prazna: ne može postati novi popis</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Moraš odabrati odredišni popis.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Moraš odabrati izvorni popis.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Izvorna datoteka mora biti različita od odredišne.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Odredišna datoteka mora biti različita od izvorne.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Riječ %1 dodana je u %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 je već u %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>Riječ %1 izbrisana je iz %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Stranica %1 od %2</translation>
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
        <translation>(bez savjeta)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ime:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Riječ</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicija</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: rješenja</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 se ne može zapisati: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>stranice se nisu mogle iscrtati</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Ispiši popis riječi</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Radni list</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Rječnik: riječi i njihove definicije</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Dopunjavanje: praznine i savjeti, s rješenjima</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Riječi</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Sve riječi s popisa</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Nasumično izvučene riječi</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Riječi koje je razred najčešće promašio</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Koliko:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Dopunjavanje ili nasumično izvučene riječi s istim brojem ispadnu opet isto; broj je ispisan na dnu lista.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Naslov:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Broj lista:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Ispiši…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Pregled…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Spremi kao PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Riječi odabrane u uređivaču: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>nijedan popis riječi nije otvoren.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Popis riječi ne može se pročitati: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Stranica %1 od %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Radni list nije se mogao ispisati.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF datoteke (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Spremi radni list kao PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Radni list spremljen je kao %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Pripremam stranice…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Popis nema riječi koje bi se mogle staviti na radni list.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nije na popisu: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>U uređivaču nije odabrana nijedna riječ.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Razred još nije promašio nijednu riječ s ovog popisa.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Za radni list nije odabrana nijedna riječ.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>ne može se otvoriti %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 se ne može zapisati; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 ima %2 zapisa; još %3 dalo bi %4, a popis riječi može imati najviše %5; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>pisanje u %1 nije uspjelo: %2; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>pisanje u %1 nije uspjelo: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>ne može se pročitati %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ima %2 zapisa; popis riječi može imati najviše %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>zapis %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, redak %2: %3; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 ima %2 redaka; popis riječi može imati najviše %3 zapisa; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: nema riječi za dodavanje</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: dodana je 1 riječ kao zapis %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: dodana je %n riječ kao zapisi od %2 do %3</numerusform>
            <numerusform>%1: dodane su %n riječi kao zapisi od %2 do %3</numerusform>
            <numerusform>%1: dodano je %n riječi kao zapisi od %2 do %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 se ne može sažeti: datoteka nije pronađena</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nije sažeto: %1 je predugačka za popis riječi</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nije sažeto: %1 možda nije popis riječi; --force je ipak sažima</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nije sažeto: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>spremanje %1 javilo je problem (gore)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>riječ je prazna, pa bi uvoz odbio redak; nije zapisano</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>prijelom retka ili tabulator u njoj zapisuje se kao razmak</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>nije ispravan UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>nema tabulatora između riječi i njezine definicije</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>riječ je prazna</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 se ne može spremiti u popis riječi (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>riječ „%1” ima %2 znakova; stane najviše %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>definicija riječi „%1” ima %2 znakova; stane najviše %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>redak %1, stupac %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entitet „&amp;%1;” nije definiran u dokumentu, a ništa izvan njega se ne čita</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>nije dokument kvtml: njegov korijenski element je &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entitet „%1” trebao bi se čitati iz „%2”; ništa izvan dokumenta se ne čita</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nema)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>nijedan identifikator nema lokalizaciju „%1” (lokalizacije: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>ispred unosa nema identifikatora koji bi rekao koji je prijevod riječ; navedi ga s --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokument nema unosa</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>nijedan unos nema prijevod s id-om „%1” (identifikatori: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>zapis %1: kontrolni znak u njemu zapisuje se kao razmak</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>zapis %1: njegovi prijelomi redaka, tabulatori ili nizovi razmaka vraćaju se iz kvtml-a kao pojedinačni razmaci</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>zapis %1: riječ je prazna; uvoz dokumenta ga preskače</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>ne može se zapisati %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>unos bez id-a u retku %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>unos %1 (redak %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 ima %2 bajtova; dokument kvtml veći od %3 MB se ne čita; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nema prijevod s id-om „%1”</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>preskočeno 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: nema riječi za dodavanje: %2; ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: dodana je 1 riječ kao zapis %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: dodana je %n riječ kao zapisi od %2 do %3; %4</numerusform>
            <numerusform>%1: dodane su %n riječi kao zapisi od %2 do %3; %4</numerusform>
            <numerusform>%1: dodano je %n riječi kao zapisi od %2 do %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>zapis %1: oznaka %2 nije ni 0 (aktivan) ni -1 (izbrisan); čita se kao aktivan</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>zapisa: %1; popis riječi može imati najviše %2, pa ga igra neće otvoriti</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>uporaba: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>navedi --translation ili --locale, ne oboje</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>nepoznata opcija „%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1” treba vrijednost; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1” nije ispravan UTF-8; ovaj alat ne može imenovati tu datoteku (najprije je preimenuj)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>nepoznata naredba „%1”; vidi hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nema dovoljno memorije</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 prima cijeli broj od %2 do %3, a ne „%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>navedi samo jedno od --words, --random i --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>nepoznata vrsta „%1”; upotrijebi vocabulary ili puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: prije %n zapis, poslije %2; popis kakav je bio nalazi se u %3</numerusform>
            <numerusform>%1: prije %n zapisa, poslije %2; popis kakav je bio nalazi se u %3</numerusform>
            <numerusform>%1: prije %n zapisa, poslije %2; popis kakav je bio nalazi se u %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: zapisan je %n unos iz %2</numerusform>
            <numerusform>%1: zapisana su %n unosa iz %2</numerusform>
            <numerusform>%1: zapisano je %n unosa iz %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>preskočeno %1: neaktivnih %2, %n ne stane</numerusform>
            <numerusform>preskočeno %1: neaktivnih %2, %n ne stanu</numerusform>
            <numerusform>preskočeno %1: neaktivnih %2, %n ne stane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n od %2 ne stane; ništa nije uvezeno (--skip-unfit dodaje ostale)</numerusform>
            <numerusform>%1: %n od %2 ne stanu; ništa nije uvezeno (--skip-unfit dodaje ostale)</numerusform>
            <numerusform>%1: %n od %2 ne stane; ništa nije uvezeno (--skip-unfit dodaje ostale)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n unosa</numerusform>
            <numerusform>%n unosa</numerusform>
            <numerusform>%n unosa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>ostatak na kraju od %n bajta: računa se kao zapis %1</numerusform>
            <numerusform>ostatak na kraju od %n bajta: računa se kao zapis %1</numerusform>
            <numerusform>ostatak na kraju od %n bajtova: računa se kao zapis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>ostatak na kraju od %n bajta: nije zapis; sljedeća dodana riječ piše preko njega</numerusform>
            <numerusform>ostatak na kraju od %n bajta: nije zapis; sljedeća dodana riječ piše preko njega</numerusform>
            <numerusform>ostatak na kraju od %n bajtova: nije zapis; sljedeća dodana riječ piše preko njega</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n zapis, aktivnih: %1, izbrisanih: %2</numerusform>
            <numerusform>%n zapisa, aktivnih: %1, izbrisanih: %2</numerusform>
            <numerusform>%n zapisa, aktivnih: %1, izbrisanih: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nije moguće učitati čitač kvtml: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nije moguće pokrenuti %1: %2</translation>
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
        <translation>uporaba: hangman-words NAREDBA ARGUMENTI

  list FILE          svaki zapis: broj, aktivan ili izbrisan, riječ, definicija (odvojeni tabulatorima)
  export FILE        aktivni zapisi kao retci riječ&lt;TAB&gt;definicija; upozorenje za svaki zapis koji redak
                     ne može točno prenijeti (prazna riječ se izostavlja)
  import [--language=L | --unicode] TEXT FILE
                     dodaje retke riječ&lt;TAB&gt;definicija iz UTF-8 datoteke TEXT u popis FILE i po potrebi
                     ga stvara; redak koji ne stane zaustavlja uvoz prije nego što se išta zapiše
                     (retci završavaju s LF, CRLF ili CR)
                     Novi popis je klasični (Windows-1252, riječi do 11 slova); uz --language L (oznaka
                     BCP 47: de, pt-BR) popis Unicode tog jezika (bilo koje pismo, riječi do 20 slova),
                     uz --unicode popis bez navedenog jezika. Popis koji sadrži riječi zadržava svoju
                     vrstu
  convert [--language=L] LIST.DAT NEW.DAT
                     zapisuje aktivne riječi iz LIST.DAT u novi popis NEW.DAT druge vrste: klasični
                     popis postaje popis Unicode (jezika L), popis Unicode klasični; riječ koja ne stane
                     se navodi i tada se ništa ne zapisuje
  check FILE         javlja ostatak na kraju, oznake osim 0 i -1 te više od 32767 zapisa
  compact [--force] FILE
                     uklanja izbrisane zapise, kao spremanje u igri; popis kakav je bio ide u
                     DATABASE.BAK u radnoj mapi; datoteka u kojoj check nađe probleme ostaje
                     netaknuta, osim ako je navedeno --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     dodaje aktivne unose dokumenta kvtml 2.0 (KDE-ove zbirke riječi): kao riječ tekst
                     prijevoda N ili prijevoda s lokalizacijom L (--locale de uzima i de_AT kada nijedan
                     prijevod nije baš de), zadano prvog identifikatora, a kao definiciju njegov
                     komentar; unos koji ne stane zaustavlja uvoz prije nego što se išta zapiše, osim
                     uz --skip-unfit, koji dodaje ostale; svaki takav unos se navodi
                     Čitaju se i dokumenti kvtml 1.0. Novi popis je uz --locale L popis Unicode jezika
                     L, inače klasični
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     zapisuje aktivne zapise kao dokument kvtml 2.0 s naslovom T (zadano ime datoteke
                     popisa), s jednim identifikatorom s lokalizacijom L (zadano en)
                     Zbirka iz popisa Unicode ima jezik popisa, osim ako je navedeno --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     zapisuje radni list iz popisa kao PDF na papiru lokalizacije (Letter u Americi i
                     na Filipinima, inače A4), s naslovom T (zadano ime popisa bez nastavka), svaka
                     stranica s retkom za ime i datum. KIND vocabulary (zadano): tablica riječi i
                     njihovih definicija redom kao u popisu; KIND puzzle: riječi izmiješanim redom kao
                     praznine za popunjavanje s definicijama kao savjetima, zatim numerirana rješenja
                     istim redom. Riječi su sve riječi popisa, ili uz --words navedene (odvojene
                     zarezima, bez obzira na velika i mala slova; riječ koje nema u popisu zaustavlja
                     naredbu), uz --random N nasumično izvučenih, uz --missed N onih koje je razred
                     najčešće promašio (iz rezultata igre). List koji ovisi o slučaju ima na dnu broj:
                     --seed s tim brojem ponovno stvara isti list. Izbor bez ijedne riječi zaustavlja
                     naredbu

Opcija s vrijednošću navodi se kao --ime=VRIJEDNOST ili --ime VRIJEDNOST; „--” završava opcije.

Izlaz je u UTF-8; klasični popisi spremaju Windows-1252, popisi Unicode UTF-8. Izlazni kôd: 0 gotovo, 1 neuspjeh ili pronađeni problemi,
2 pogrešna uporaba.

Copyright (C) 2026 Larkspur. Slobodan softver pod licencom GNU General Public License, inačica 3 ili
novija (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); BEZ IKAKVOG JAMSTVA.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (popis stvoren s --language L ili --unicode prima bilo koje pismo i riječi do %1 slova)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml inačice %1 se ne čita; čitaju se samo inačice 1.0 i 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1” nije oznaka jezika (poput de, pt-BR ili sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 je %2; --language i --unicode biraju vrstu samo novog popisa (hangman-words convert stvara popis druge vrste); ništa nije uvezeno</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 je %2: postaje klasični popis, koji nema jezik; izostavite --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 već postoji; convert zapisuje novi popis i ne mijenja nijedan drugi</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n riječ ne stane u novi popis (%2); ništa nije zapisano</numerusform>
            <numerusform>%1: %n riječi ne stanu u novi popis (%2); ništa nije zapisano</numerusform>
            <numerusform>%1: %n riječi ne stane u novi popis (%2); ništa nije zapisano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n riječ iz %2 (%3)</numerusform>
            <numerusform>%1: %n riječi iz %2 (%3)</numerusform>
            <numerusform>%1: %n riječi iz %2 (%3)</numerusform>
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
        <translation>uporaba: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           igraj ovaj popis riječi umjesto zadnjeg igranog; igra ga pamti
  --backups-in-data-folder
                     sigurnosne kopije spremljenih popisa drži u ~/.local/share/Hangman umjesto u
                     radnoj mapi (tako igru pokreće izbornik radne površine)
  --help             prikaži ovaj tekst
  --version          prikaži inačicu
</translation>
    </message>
</context>
</TS>
