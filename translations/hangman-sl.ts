<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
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
        <translation>Pošta: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Med igro tipka F2 prebere besedo do zdaj, napačne poskuse in uporabljene črke.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Beseda ni najdena</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Beseda:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Beseda</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Razlaga:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Razlaga</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Dodaj v izvorni seznam</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Dodaj v ciljni seznam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Vislice</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Čestitke</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ČESTITKE!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>BESEDA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>RAZLAGA:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Roka z dvignjenim palcem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Vpiši ime nove datoteke</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Vpisati moraš ime nove datoteke.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 že obstaja. Odpira se obstoječa datoteka.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Ustvari nov seznam besed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Ustvari z vpisovanjem besed</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Ustvari s prenosom besed iz drugega seznama</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Seznam v jeziku (poljubna abeceda, besede do 20 črk)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Jezik seznama</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 ali %2. Izbrano, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>brez</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Prenos besed</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Odpri &amp;izvorni seznam</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Odpri &amp;ciljni seznam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izhod</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Izvorni seznam:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Ciljni seznam:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cilj</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Izvorni seznam</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Ciljni seznam</translation>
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
        <translation>Izvorni seznam, %1. Ciljni seznam, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Ni zadetka.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Izbrisano: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Spremenjeno: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Beseda %1 je dodana v %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Ponovno naložim seznam besed, kakršen je zdaj?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Noben seznam besed ni odprt. Najprej ga izberi z Datoteka &gt; Odpri.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Urejevalnik seznama besed</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Odpri</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Natisni seznam besed…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izhod</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Seznam besed</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Beseda</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Razlaga</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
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
        <translation>Napaka pri dostopu do poti ali datoteke (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Vhodno-izhodna napaka naprave (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Datoteke ni mogoče najti (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Dostop zavrnjen (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Neveljaven klic ali argument: besedilo vsebuje znak, ki ga seznam besed ne more shraniti</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disk je poln (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Napačno ime ali številka datoteke: seznam besed ni odprt</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Napaka pri dostopu do poti ali datoteke (%1 je %2, ne datoteka: ni bila odprta)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nič ni bilo zapisano.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Datoteka %1 se je spremenila: drug program jo je zamenjal, potem ko je bila odprta tukaj.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Datoteka %1 je izginila: drug program jo je izbrisal ali premaknil, potem ko je bila odprta tukaj.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Datoteka %1 se je spremenila: drug program jo je skrajšal, potem ko je bila prebrana tukaj.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Datoteka %1 se je spremenila: drug program je pisal vanjo, potem ko je bila prebrana tukaj.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Dostop zavrnjen (%1 uporablja drug program%2: tukaj je odprta samo za igranje)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Neveljaven klic ali argument: prva beseda v %1 bi se začela tako kot seznam v jeziku in seznama ne bi bilo več mogoče brati takega, kot je</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Podatkovne datoteke (*.DAT)|*.DAT|Vse datoteke (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Uporabiš lahko namig.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n prazno polje</numerusform>
            <numerusform>%n prazni polji</numerusform>
            <numerusform>%n prazna polja</numerusform>
            <numerusform>%n praznih polj</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>presledek</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Črka %1 je že uporabljena.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nobena</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Ni igre.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n od %1 napačnih poskusov.</numerusform>
            <numerusform>%n od %1 napačnih poskusov.</numerusform>
            <numerusform>%n od %1 napačnih poskusov.</numerusform>
            <numerusform>%n od %1 napačnih poskusov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> v %n besedi</numerusform>
            <numerusform> v %n besedah</numerusform>
            <numerusform> v %n besedah</numerusform>
            <numerusform> v %n besedah</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Ni igre. Seznam mora imeti vsaj dve besedi.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nova igra, %n črka</numerusform>
            <numerusform>Nova igra, %n črki</numerusform>
            <numerusform>Nova igra, %n črke</numerusform>
            <numerusform>Nova igra, %n črk</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Pravilno, %1. Do zdaj, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Napačno, %1. Do zdaj, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Do zdaj, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Napačno, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Uporabljene črke, %1.</translation>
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
        <translation>&amp;Ustvari nov seznam besed</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Iz&amp;beri seznam besed</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Začni igro zno&amp;va</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Razkrij besedo</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Vpiši &amp;skrivno besedo…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>Rezu&amp;ltati…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Ekipe…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Nova te&amp;kma</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Časovna o&amp;mejitev</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Izklopljeno</translation>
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
        <translation>&amp;2 minuti</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minute</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minut</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>&amp;Zvoki</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Namigi</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Vklopi namige</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kdaj so prikazani</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Vklopi &amp;tipkovnico</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Črke s strešicami se ugibajo z osnovno &amp;črko</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Obarvaj pravilne in napačne črke</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Pokaži preostale &amp;poskuse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izhod</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Urejanje</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Uredi seznam besed</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Prenos besed</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Cel &amp;zaslon</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Kako igrati</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Teme pomoči</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Tehnična &amp;podpora</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;O igri Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Vzorec ozadja</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Pokaži namig</translation>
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
        <translation>Za to besedo v seznamu ni namiga.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tvoj seznam ima manj kot 2 besedi. Za igro izberi seznam z vsaj 2 besedama.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Pri koliko preostalih poskusih se namigi vklopijo? (0 namige izklopi, pri 10 so vedno na voljo)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Vpiši skrivno besedo</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Čas je potekel.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Črka %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Ostal je še %n poskus</numerusform>
            <numerusform>Ostala sta še %n poskusa</numerusform>
            <numerusform>Ostali so še %n poskusi</numerusform>
            <numerusform>Ostalo je še %n poskusov</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Preostali čas: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Na vrsti: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n od %1 napačnih poskusov</numerusform>
            <numerusform>%n od %1 napačnih poskusov</numerusform>
            <numerusform>%n od %1 napačnih poskusov</numerusform>
            <numerusform>%n od %1 napačnih poskusov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, vklopljeno</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, izklopljeno</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Na vrsti, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Preostali čas, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tema brez naslova</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Vsebina</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ključne besede</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Vpiši besedo in jo nato izberi s seznama:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>V&amp;sebina</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Iskanje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Žal ni teme pomoči s številko %1.</translation>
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
        <translation>Napačna oblika datoteke (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>glava seznama je odrezana</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>seznam je ustvarila novejša različica tega programa</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>glava seznama je poškodovana</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasični seznam</translation>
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
        <translation>simbolna povezava</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>datoteka, ki je veliko prevelika za zaklep</translation>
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
        <translation>%1 ima %2 zapisov; seznam besed jih ima lahko največ %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Noben seznam besed ni naveden</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Seznama besed %1 ni mogoče odpreti: to je %2, ne datoteka. Ostal je nespremenjen.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Seznama besed %1 ni mogoče odpreti: ima več kot %2 zapisov. Ostal je nespremenjen.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Dostop zavrnjen (za %1 ni bilo mogoče nastaviti enako zasebnih pravic kot za seznam)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Seznam besed %1 uporablja drug program (%2).<byte value="xd"/>Tukaj je odprt samo za igranje: njegovih besed tukaj ni mogoče dodajati, spreminjati ali brisati, dokler ga tisti program ne zapre.<byte value="xd"/>Če tisti program ne teče več, izbriši %3 in znova odpri seznam.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Seznam je tukaj odprt samo za igranje.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 ni mogoče urejati: njegov zaklep %2 je %3, ne datoteka zaklepa; izbriši %2 in seznam bo mogoče urejati</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 ni mogoče urejati: njegov zaklep %2 je pustil program, ki ne teče več (%3), in pripada uporabniku %4, zato ga od tu ni mogoče odstraniti; prosi uporabnika %4 ali skrbnika, naj ga izbriše</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Seznama besed %1 ni mogoče odpreti: %2. Ostal je nespremenjen.</translation>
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
        <translation>Različica %1 za %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Pomoč žal ni na voljo: datoteke pomoči %1 ni bilo mogoče prebrati.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Pomoč žal ni na voljo: datoteka pomoči %1 nima tem pomoči.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Pokaži</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Beseda:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Razlaga (namig, lahko ostane prazna):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Ekipe</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Igraj v ekipah, izmenično beseda za besedo</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>Š&amp;tevilo ekip:</translation>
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
        <translation>FIFO (imenovana cev)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>znakovna naprava</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bločna naprava</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>vtič</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne navadna datoteka</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Beseda, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Beseda, %1. Razlaga, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>Datoteka %1 je daljša od %2 bajtov: ni bila prebrana</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 ni bilo mogoče prebrati kot rezultate niti umakniti na stran</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>mape %1 ni mogoče ustvariti</translation>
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
        <translation>Ta tekma</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Odkar je seznam odprt</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Vse igre s tem seznamom</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Najpogosteje zgrešene besede</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Beseda</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Kolikokrat</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Počisti rezultate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Noben seznam besed ni odprt.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Seznam besed: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Zmage: %1    Porazi: %2    Zmage zapored: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Zmage: %1    Porazi: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Prejšnjih rezultatov tega seznama ni bilo mogoče prebrati; shranjeni so v %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Rezultatov ni bilo mogoče shraniti: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>tega seznama</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Počistim rezultate in zgrešene besede %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Rezultatov ni bilo mogoče počistiti: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Seznam besed, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Odkar je seznam odprt, zmage %1, porazi %2, zmage zapored %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Vse igre s tem seznamom, zmage %1, porazi %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Vpiši besedo.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Beseda ima lahko največ %1 znakov.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Razlaga ima lahko največ %1 znakov.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Seznam besed tega besedila ne more shraniti.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Datoteka z nastavitvami %1 je %2, ne datoteka, zato ni bila prebrana. Igra se začne s privzetimi nastavitvami in njihove spremembe ne bodo shranjene.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Vislice</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Škoda</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Obraz z ravnimi usti</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ŠKODA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>BESEDA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>RAZLAGA:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Seznam besed %1 ne obstaja.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 je mapa, ne seznam besed.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 je %2, ne seznam besed.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Seznama besed %1 ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Seznam besed %1 ima več kot %2 zapisov, več, kot jih seznam besed lahko ima.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Vzorčni seznam besed %1 manjka.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Vzorčnega seznama besed ni bilo mogoče kopirati v %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Izbran je bil gumb Prekliči.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Odpri vzorčni seznam, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Dobrodošli v igri Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Dobrodošli v igri Wendle Hangman. Preden začneš, odpri seznam besed. Izberi eno od možnosti spodaj.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Odpri vzorčni seznam, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Izberi seznam za odpiranje</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Ustvari nov seznam besed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Še %n sekunda</numerusform>
            <numerusform>Še %n sekundi</numerusform>
            <numerusform>Še %n sekunde</numerusform>
            <numerusform>Še %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Še %n minuta</numerusform>
            <numerusform>Še %n minuti</numerusform>
            <numerusform>Še %n minute</numerusform>
            <numerusform>Še %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuti</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundi</numerusform>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Seznam v jeziku sprejme poljubno abecedo in besede do %1 črk: ustvari ga z »Ustvari nov seznam besed« ali z ukazom hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>»%1« ni mogoče shraniti v klasični seznam besed: vsebuje %2, česar Windows-1252 nima. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>»%1« ima %2 črk; klasični seznam besed sprejme besede z največ %3 črkami. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>razlaga besede »%1« ima %2 znakov; klasični seznam besed sprejme največ %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>»%1« vsebuje znak, ki ni veljaven znak Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>»%1« ima %2 črk; seznam besed sprejme besede z največ %3 črkami</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>»%1« zasede več kot %2 bajtov, kolikor jih seznam besed hrani za besedo</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>razlaga besede »%1« ima %2 znakov; seznam besed sprejme največ %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>razlaga besede »%1« zasede več kot %2 bajtov, kolikor jih seznam besed hrani za razlago</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Napačna številka zapisa %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Preveč zapisov: %1 ima %2 zapisov, največ, kar jih seznam besed lahko ima</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; že zapisanih zapisov ni bilo mogoče vzeti nazaj: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 ni prazna datoteka: iz nje ne more nastati nov seznam</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Izbrati moraš ciljni seznam.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Izbrati moraš izvorni seznam.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Izvorna datoteka mora biti drugačna od ciljne.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Ciljna datoteka mora biti drugačna od izvorne.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Beseda %1 je dodana v %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 je že v %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>Beseda %1 je izbrisana iz %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Stran %1 od %2</translation>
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
        <translation>(brez namiga)</translation>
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
        <translation>Beseda</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Razlaga</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: rešitve</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>strani ni bilo mogoče izrisati</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Natisni seznam besed</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Delovni list</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Besedišče: besede in njihove razlage</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Dopolnjevanka: prazna mesta in namigi, z rešitvami</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Besede</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Vse besede s seznama</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Naključno izbrane besede</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Besede, ki jih je razred najpogosteje zgrešil</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Koliko:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Dopolnjevanka ali naključno izbrane besede so z isto številko spet enake; številka je natisnjena na dnu lista.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Naslov:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Številka lista:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Natisni…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Predogled…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Shrani kot PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Besede, izbrane v urejevalniku: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>noben seznam besed ni odprt.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Seznama besed ni mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Stran %1 od %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Delovnega lista ni bilo mogoče natisniti.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Datoteke PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Shrani delovni list kot PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Delovni list je shranjen kot %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Pripravljam strani…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Seznam nima besed, ki bi jih lahko dali na delovni list.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Ni na seznamu: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>V urejevalniku ni izbranih besed.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Razred še ni zgrešil nobene besede s tega seznama.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Za delovni list ni bila izbrana nobena beseda.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 ni mogoče odpreti: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 ni mogoče zapisati; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 ima %2 zapisov; še %3 bi dalo %4, seznam besed pa jih ima lahko največ %5; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>pisanje v %1 ni uspelo: %2; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>pisanje v %1 ni uspelo: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ima %2 zapisov; seznam besed jih ima lahko največ %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>zapis %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, vrstica %2: %3; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 ima %2 vrstic; seznam besed ima lahko največ %3 zapisov; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: ni besed za dodajanje</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: dodana 1 beseda kot zapis %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: dodana %n beseda kot zapisi od %2 do %3</numerusform>
            <numerusform>%1: dodani %n besedi kot zapisi od %2 do %3</numerusform>
            <numerusform>%1: dodane %n besede kot zapisi od %2 do %3</numerusform>
            <numerusform>%1: dodanih %n besed kot zapisi od %2 do %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 ni mogoče strniti: datoteke ni mogoče najti</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>ni strnjeno: datoteka %1 je predolga za seznam besed</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>ni strnjeno: datoteka %1 morda ni seznam besed; --force jo vseeno strne</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>ni strnjeno: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>shranjevanje %1 je javilo težavo (zgoraj)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>beseda je prazna, zato bi uvoz vrstico zavrnil; ni zapisano</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>prelom vrstice ali tabulator v njej je zapisan kot presledek</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>ni veljaven UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>med besedo in njeno razlago ni tabulatorja</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>beseda je prazna</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 ni mogoče shraniti v seznam besed (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>beseda »%1« ima %2 znakov; prostora je za največ %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>razlaga besede »%1« ima %2 znakov; prostora je za največ %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>vrstica %1, stolpec %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entiteta »&amp;%1;« v dokumentu ni definirana in nič zunaj njega se ne bere</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>to ni dokument kvtml: njegov korenski element je &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entiteta »%1« naj bi se brala iz »%2«; nič zunaj dokumenta se ne bere</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brez)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>noben identifikator nima jezikovne nastavitve »%1« (jezikovne nastavitve: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brez</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>pred vnosi ni identifikatorja, ki bi povedal, kateri prevod je beseda; navedi ga z --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokument nima vnosov</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>noben vnos nima prevoda z id »%1« (identifikatorji: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>zapis %1: kontrolni znak v njem je zapisan kot presledek</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>zapis %1: njegovi prelomi vrstic, tabulatorji ali nizi presledkov se iz kvtml vrnejo kot posamezni presledki</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>zapis %1: beseda je prazna; uvoz dokumenta ga preskoči</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>vnos brez id v vrstici %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>vnos %1 (vrstica %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 ima %2 bajtov; dokument kvtml, večji od %3 MB, se ne bere; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nima prevoda z id »%1«</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>preskočenih 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: ni besed za dodajanje: %2; nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: dodana 1 beseda kot zapis %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: dodana %n beseda kot zapisi od %2 do %3; %4</numerusform>
            <numerusform>%1: dodani %n besedi kot zapisi od %2 do %3; %4</numerusform>
            <numerusform>%1: dodane %n besede kot zapisi od %2 do %3; %4</numerusform>
            <numerusform>%1: dodanih %n besed kot zapisi od %2 do %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>zapis %1: oznaka %2 ni niti 0 (veljaven) niti -1 (izbrisan); bere se kot veljaven</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>zapisov: %1; seznam besed jih ima lahko največ %2, zato ga igra ne bo odprla</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>uporaba: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>navedi --translation ali --locale, ne obojega</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>neznana možnost »%1«; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>»%1« potrebuje vrednost; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>»%1« ni veljaven UTF-8; to orodje te datoteke ne more poimenovati (najprej jo preimenuj)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>neznan ukaz »%1«; glej hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zmanjkalo je pomnilnika</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 sprejme celo število od %2 do %3, ne »%4«</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>navedi samo eno od --words, --random in --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>neznana vrsta »%1«; uporabi vocabulary ali puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: prej %n zapis, potem %2; seznam, kakršen je bil, je v %3</numerusform>
            <numerusform>%1: prej %n zapisa, potem %2; seznam, kakršen je bil, je v %3</numerusform>
            <numerusform>%1: prej %n zapisi, potem %2; seznam, kakršen je bil, je v %3</numerusform>
            <numerusform>%1: prej %n zapisov, potem %2; seznam, kakršen je bil, je v %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: zapisan %n vnos iz %2</numerusform>
            <numerusform>%1: zapisana %n vnosa iz %2</numerusform>
            <numerusform>%1: zapisani %n vnosi iz %2</numerusform>
            <numerusform>%1: zapisanih %n vnosov iz %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>preskočenih %1: neaktivnih %2, %n ne ustreza</numerusform>
            <numerusform>preskočenih %1: neaktivnih %2, %n ne ustrezata</numerusform>
            <numerusform>preskočenih %1: neaktivnih %2, %n ne ustrezajo</numerusform>
            <numerusform>preskočenih %1: neaktivnih %2, %n ne ustreza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n od %2 ne ustreza; nič ni bilo uvoženo (--skip-unfit doda ostale)</numerusform>
            <numerusform>%1: %n od %2 ne ustrezata; nič ni bilo uvoženo (--skip-unfit doda ostale)</numerusform>
            <numerusform>%1: %n od %2 ne ustrezajo; nič ni bilo uvoženo (--skip-unfit doda ostale)</numerusform>
            <numerusform>%1: %n od %2 ne ustreza; nič ni bilo uvoženo (--skip-unfit doda ostale)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n vnosa</numerusform>
            <numerusform>%n vnosov</numerusform>
            <numerusform>%n vnosov</numerusform>
            <numerusform>%n vnosov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>ostanek na koncu, dolg %n bajt: šteje kot zapis %1</numerusform>
            <numerusform>ostanek na koncu, dolg %n bajta: šteje kot zapis %1</numerusform>
            <numerusform>ostanek na koncu, dolg %n bajte: šteje kot zapis %1</numerusform>
            <numerusform>ostanek na koncu, dolg %n bajtov: šteje kot zapis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>ostanek na koncu, dolg %n bajt: to ni zapis; naslednja dodana beseda ga prepiše</numerusform>
            <numerusform>ostanek na koncu, dolg %n bajta: to ni zapis; naslednja dodana beseda ga prepiše</numerusform>
            <numerusform>ostanek na koncu, dolg %n bajte: to ni zapis; naslednja dodana beseda ga prepiše</numerusform>
            <numerusform>ostanek na koncu, dolg %n bajtov: to ni zapis; naslednja dodana beseda ga prepiše</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n zapis, veljavnih: %1, izbrisanih: %2</numerusform>
            <numerusform>%n zapisa, veljavnih: %1, izbrisanih: %2</numerusform>
            <numerusform>%n zapisi, veljavnih: %1, izbrisanih: %2</numerusform>
            <numerusform>%n zapisov, veljavnih: %1, izbrisanih: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>bralnika kvtml ni mogoče naložiti: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 ni mogoče zagnati: %2</translation>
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
        <translation>uporaba: hangman-words UKAZ ARGUMENTI

  list FILE          vsak zapis: številka, veljaven ali izbrisan, beseda, razlaga (ločeni s tabulatorji)
  export FILE        veljavni zapisi kot vrstice beseda&lt;TAB&gt;razlaga; opozorilo za vsak zapis, ki ga
                     vrstica ne more natančno prenesti (prazna beseda je izpuščena)
  import [--language=L | --unicode] TEXT FILE
                     doda vrstice beseda&lt;TAB&gt;razlaga iz datoteke UTF-8 TEXT v seznam FILE in ga po potrebi
                     ustvari; vrstica, ki ne ustreza, ustavi uvoz, preden se karkoli zapiše
                     (vrstice se končajo z LF, CRLF ali CR)
                     Nov seznam je klasičen (Windows-1252, besede do 11 črk); z --language L (oznaka
                     BCP 47: de, pt-BR) seznam Unicode v tem jeziku (poljubna abeceda, besede do 20 črk),
                     z --unicode seznam Unicode brez navedenega jezika.
                     Seznam, ki že vsebuje besede, ohrani svojo vrsto
  convert [--language=L] LIST.DAT NEW.DAT
                     zapiše veljavne besede iz LIST.DAT v nov seznam NEW.DAT druge vrste: klasični seznam
                     postane seznam Unicode (v jeziku L), seznam Unicode klasični; beseda, ki ne ustreza,
                     je navedena in tedaj se ne zapiše nič
  check FILE         javi ostanek na koncu, oznake, drugačne od 0 in -1, in več kot 32767 zapisov
  compact [--force] FILE
                     odstrani izbrisane zapise, kot to naredi shranjevanje v igri; seznam, kakršen je bil,
                     gre v DATABASE.BAK v delovni mapi; datoteka, v kateri check najde težave, ostane
                     nedotaknjena, razen če je naveden --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     doda aktivne vnose dokumenta kvtml 2.0 (zbirke besed KDE): kot besedo besedilo
                     prevoda N ali prevoda z jezikovno nastavitvijo L (--locale de vzame tudi de_AT, ko
                     noben prevod ni točno de), privzeto prvega identifikatorja, kot razlago njegov
                     komentar; vnos, ki ne ustreza, ustavi uvoz, preden se karkoli zapiše, razen z
                     --skip-unfit, ki doda ostale; vsak tak vnos je naveden
                     Berejo se tudi dokumenti kvtml 1.0. Nov seznam je z --locale L seznam Unicode v jeziku L,
                     sicer klasični
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     zapiše veljavne zapise kot dokument kvtml 2.0 z naslovom T (privzeto ime datoteke
                     seznama), z enim samim identifikatorjem z jezikovno nastavitvijo L (privzeto en)
                     Zbirka iz seznama Unicode ima jezik seznama, razen če je podano --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     zapiše delovni list s seznama kot PDF na papir jezikovne nastavitve (Letter v obeh
                     Amerikah in na Filipinih, drugod A4), z naslovom T (privzeto ime seznama brez
                     končnice), vsaka stran z vrstico za ime in datum. KIND vocabulary (privzeto):
                     tabela besed in njihovih razlag v vrstnem redu seznama; KIND puzzle: besede v
                     premešanem vrstnem redu kot prazna mesta za dopolnjevanje z razlagami kot namigi,
                     nato oštevilčene rešitve v istem vrstnem redu. Besede so vse besede seznama ali z
                     --words navedene (ločene z vejicami, velikost črk ni pomembna; beseda, ki je ni na
                     seznamu, ustavi ukaz), z --random N naključno izbranih, z --missed N tistih, ki jih
                     je razred najpogosteje zgrešil (iz rezultatov igre). List, ki ga določa naključje,
                     ima na dnu številko: --seed s to številko znova naredi enak list. Izbira brez besed
                     ustavi ukaz

Možnost z vrednostjo se navede kot --ime=VREDNOST ali --ime VREDNOST; »--« konča možnosti.

Izhod je v UTF-8; klasični seznami shranjujejo Windows-1252, seznami Unicode UTF-8. Izhodna koda:
0 končano, 1 neuspeh ali najdene težave, 2 napačna uporaba.

Copyright (C) 2026 Larkspur. Prosto programje pod licenco GNU General Public License, različica 3 ali
novejša (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); BREZ KAKRŠNE KOLI GARANCIJE.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (seznam, ustvarjen z --language L ali --unicode, sprejme poljubno abecedo in besede do %1 črk)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>različice kvtml %1 ni mogoče brati; berejo se le različici 1.0 in 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>»%1« ni jezikovna oznaka (kot so de, pt-BR ali sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 je %2; --language in --unicode izbereta vrsto samo novega seznama (hangman-words convert naredi seznam druge vrste); nič ni bilo uvoženo</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 je %2: postane klasični seznam, ki nima jezika; izpusti --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 že obstaja; convert zapiše nov seznam in ne spremeni nobenega drugega</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n beseda ne ustreza ciljnemu seznamu (%2); nič ni bilo zapisano</numerusform>
            <numerusform>%1: %n besedi ne ustrezata ciljnemu seznamu (%2); nič ni bilo zapisano</numerusform>
            <numerusform>%1: %n besede ne ustrezajo ciljnemu seznamu (%2); nič ni bilo zapisano</numerusform>
            <numerusform>%1: %n besed ne ustreza ciljnemu seznamu (%2); nič ni bilo zapisano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n beseda iz %2, kot %3</numerusform>
            <numerusform>%1: %n besedi iz %2, kot %3</numerusform>
            <numerusform>%1: %n besede iz %2, kot %3</numerusform>
            <numerusform>%1: %n besed iz %2, kot %3</numerusform>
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

  LIST.DAT           igraj ta seznam besed namesto nazadnje igranega; igra si ga zapomni
  --backups-in-data-folder
                     varnostne kopije shranjenih seznamov hrani v ~/.local/share/Hangman namesto v
                     delovni mapi (tako igro zažene meni namizja)
  --help             pokaži to besedilo
  --version          pokaži različico
</translation>
    </message>
</context>
</TS>
