<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Quant a Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Icona de Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>A/e: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Durant una partida, F2 diu la paraula fins ara, els intents errats i les lletres fetes servir.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>No s&apos;ha trobat la paraula</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Paraula:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definició:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definició</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Afegeix a la llista d&apos;origen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Afegeix a la llista de destí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>El penjat</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Felicitats</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>FELICITATS!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>MOT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICIÓ:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Una mà amb el polze amunt</translation>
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
        <translation>Escriu un nom per al fitxer nou</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Has d&apos;escriure el nom del fitxer nou.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ja existeix. S&apos;obre el fitxer existent.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Crea una llista de paraules nova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Escrivint-hi paraules</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Transferint paraules d&apos;una altra llista</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Una llista en una llengua (qualsevol alfabet, paraules de fins a 20 lletres)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>La llengua de la llista</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 o %2. Triat, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transferència de paraules</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Obre la llista d&apos;&amp;origen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Obre la llista de &amp;destí</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Llista d&apos;origen:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Llista de destí:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destí</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Llista d&apos;origen</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Llista de destí</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Llista d&apos;origen, %1. Llista de destí, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Cap coincidència.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>S&apos;ha suprimit %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>S&apos;ha canviat %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>S&apos;ha afegit %1 a %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Vols tornar a carregar la llista de paraules tal com és ara?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>No hi ha cap llista de paraules oberta. Tria&apos;n una primer amb Fitxer &gt; Obre.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de llistes de paraules</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Imprimeix la llista de paraules…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Llista de paraules</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Llista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definició</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Error d&apos;accés al camí o al fitxer (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Error d&apos;entrada/sortida del dispositiu (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>No s&apos;ha trobat el fitxer (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Permís denegat (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Crida o argument de procediment no vàlid: el text té un caràcter que no es pot desar en una llista de paraules</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disc ple (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nom o número de fitxer incorrecte: la llista de paraules no està oberta</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Error d&apos;accés al camí o al fitxer (%1 és %2, no un fitxer: no s&apos;ha obert)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> No s&apos;ha escrit res.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 ha canviat: un altre programa l&apos;ha substituït després d&apos;obrir-lo aquí.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 ja no hi és: un altre programa l&apos;ha suprimit o l&apos;ha mogut després d&apos;obrir-lo aquí.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 ha canviat: un altre programa l&apos;ha escurçat després de llegir-lo aquí.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 ha canviat: un altre programa hi ha escrit després de llegir-lo aquí.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Permís denegat (%1 l&apos;està fent servir un altre programa%2: aquí està obert només per jugar)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Crida o argument de procediment no vàlid: la primera paraula de %1 començaria com comença una llista en una llengua, i la llista ja no es llegiria tal com és</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Fitxers de dades (*.DAT)|*.DAT|Tots els fitxers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Pots fer servir «Mostra pista».</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n buit</numerusform>
            <numerusform>%n buits</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>espai</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>La %1 ja s&apos;ha fet servir.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>No hi ha partida.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n de %1 intents errats.</numerusform>
            <numerusform>%n de %1 intents errats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> en %n paraula</numerusform>
            <numerusform> en %n paraules</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>No hi ha partida. La llista necessita almenys dues paraules.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Partida nova, %n lletra</numerusform>
            <numerusform>Partida nova, %n lletres</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Encert, %1. La paraula fins ara, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Error, %1. La paraula fins ara, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>La paraula fins ara, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Error, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Lletres fetes servir, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Títol</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 presenta Wendle Hangman</translation>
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
        <translation>&amp;Crea una llista de paraules nova</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Tria una &amp;llista de paraules</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Torna a començar la partida</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Revela la paraula</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Introdueix una paraula s&amp;ecreta…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Marcador…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Eq&amp;uips…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Nou &amp;partit</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Límit &amp;de temps</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivat</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 segons</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minut</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuts</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuts</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minuts</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>So&amp;ns</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>P&amp;istes</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Activa les pistes</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quan es mostren</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Activa el tecl&amp;at</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Les lletres accentuades s&apos;endevinen amb la lletra &amp;base</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Ac&amp;oloreix les lletres correctes i incorrectes</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Mostra els intents &amp;que queden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Edita la llista de paraules</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Transfereix paraules</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualització</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>Com s&apos;hi &amp;juga</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temes d&apos;ajuda</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Suport tècnic</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Quant a Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Dibuix del fons</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Mostra pista</translation>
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
        <translation>La llista no té cap pista per a aquesta paraula.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>La teva llista té menys de 2 paraules. Per jugar, has de triar una llista amb almenys 2 paraules.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Amb quants intents restants s&apos;activen les pistes? (0 les desactiva; amb 10 hi són sempre)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Introdueix una paraula secreta</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>S&apos;ha acabat el temps.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Lletra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Queda %n intent</numerusform>
            <numerusform>Queden %n intents</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Torn: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n de %1 intents errats</numerusform>
            <numerusform>%n de %1 intents errats</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, activat</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, desactivat</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Torn, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Temps restant, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tema sense títol</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Paraules clau</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Escriu una paraula i tria-la de la llista:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>No hi ha cap tema d&apos;ajuda amb el número %1.</translation>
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
        <translation>Format de fitxer incorrecte (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>la capçalera de la llista està truncada</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>la llista s&apos;ha fet amb una versió més nova d&apos;aquest programa</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>la capçalera de la llista està malmesa</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>llista clàssica</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>llista Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>llista Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>llista Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>un enllaç simbòlic</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>un fitxer massa gran per ser un bloqueig</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, procés %2 a %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 té %2 registres; una llista de paraules en pot contenir com a màxim %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>No s&apos;ha indicat cap llista de paraules</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>La llista de paraules %1 no es pot obrir: és %2, no un fitxer. S&apos;ha deixat tal com era.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>La llista de paraules %1 no es pot obrir: té més de %2 registres. S&apos;ha deixat tal com era.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Permís denegat (%1 no s&apos;ha pogut fer tan privat com la llista)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Un altre programa està fent servir la llista de paraules %1 (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 no es pot editar: el seu bloqueig %2 és %3, no un fitxer de bloqueig; elimina %2 per editar la llista</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 no es pot editar: el seu bloqueig %2 el va deixar un programa que ja no s&apos;executa (%3), i pertany a l&apos;usuari %4, de manera que no es pot eliminar des d&apos;aquí; demana a %4 o a un administrador que l&apos;elimini</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>La llista de paraules %1 no es pot obrir: %2. S&apos;ha deixat tal com era.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Equip %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versió %1 per a %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>L&apos;ajuda no està disponible: no s&apos;ha pogut llegir el fitxer d&apos;ajuda %1.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>L&apos;ajuda no està disponible: el fitxer d&apos;ajuda %1 no té cap tema.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Paraula:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definició (la pista; es pot deixar buida):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equips</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Juga per equips, per torns paraula a paraula</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Nombre d&apos;equips:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Equip %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>una FIFO (un conducte amb nom)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositiu de caràcters</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositiu de blocs</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un sòcol</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no un fitxer normal</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>La paraula, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>La paraula, %1. Definició, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 fa més de %2 bytes: no s&apos;ha llegit</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 no s&apos;ha pogut llegir com a marcador ni apartar</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no es pot crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Aquest partit</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Des que s&apos;ha obert aquesta llista</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Totes les partides amb aquesta llista</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Paraules fallades més sovint</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Vegades fallada</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Esborra el marcador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>No hi ha cap llista de paraules oberta.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Llista de paraules: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Guanyades: %1    Perdudes: %2    Guanyades seguides: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Guanyades: %1    Perdudes: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>No s&apos;ha pogut llegir el marcador anterior d&apos;aquesta llista; es conserva a %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>No s&apos;ha pogut desar el marcador: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>aquesta llista</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Vols esborrar el marcador i les paraules fallades de %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>No s&apos;ha pogut esborrar el marcador: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Llista de paraules, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Des que s&apos;ha obert aquesta llista, guanyades %1, perdudes %2, guanyades seguides %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Totes les partides amb aquesta llista, guanyades %1, perdudes %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Escriu una paraula.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Una paraula té com a màxim %1 caràcters.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Una definició té com a màxim %1 caràcters.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Aquest text no es pot desar en una llista de paraules.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>El fitxer de configuració %1 és %2, no un fitxer, i per això no s&apos;ha llegit. El joc comença amb la configuració per defecte, i els canvis no es desaran.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>El penjat</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Llàstima</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Una cara amb la boca recta</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>LLÀSTIMA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>MOT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICIÓ:</translation>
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
        <translation>La llista de paraules %1 no existeix.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 és una carpeta, no una llista de paraules.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 és %2, no una llista de paraules.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>No es pot llegir la llista de paraules %1.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>La llista de paraules %1 té més de %2 registres, més dels que pot contenir una llista de paraules.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Falta la llista de paraules d&apos;exemple %1.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>No s&apos;ha pogut copiar la llista de paraules d&apos;exemple a %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>S&apos;ha triat «Cancel·la».</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Obre la llista d&apos;exemple, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Et donem la benvinguda a Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Et donem la benvinguda a Wendle Hangman. Abans de començar, has d&apos;obrir una llista de paraules. Tria una opció.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Obre la llista d&apos;exemple, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Tria una llista per obrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crea una llista nova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Queda %n segon</numerusform>
            <numerusform>Queden %n segons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Queda %n minut</numerusform>
            <numerusform>Queden %n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segon</numerusform>
            <numerusform>%n segons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Una llista en una llengua admet qualsevol alfabet i paraules de fins a %1 lletres: creeu-ne una amb «Crea una llista de paraules nova» o amb hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>«%1» no es pot desar en una llista de paraules clàssica: conté el caràcter %2, que no és a Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>la paraula «%1» té %2 lletres; una llista de paraules clàssica admet paraules de com a màxim %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>la definició de «%1» té %2 caràcters; una llista de paraules clàssica n&apos;admet com a màxim %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>«%1» conté un caràcter que no és Unicode vàlid</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>la paraula «%1» té %2 lletres; una llista de paraules admet paraules de com a màxim %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>«%1» ocupa més dels %2 bytes que una llista de paraules reserva per a una paraula</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>la definició de «%1» té %2 caràcters; una llista de paraules n&apos;admet com a màxim %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>la definició de «%1» ocupa més dels %2 bytes que una llista de paraules reserva per a una definició</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Número de registre incorrecte %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Massa registres: %1 en té %2, el màxim que pot contenir una llista de paraules</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; no s&apos;han pogut desfer els registres ja escrits: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 no és buit: no pot esdevenir una llista nova</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Has de triar una llista de destí.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Has de triar una llista d&apos;origen.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>El fitxer d&apos;origen ha de ser diferent del de destí.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>El fitxer de destí ha de ser diferent del d&apos;origen.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>S&apos;ha afegit %1 a %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 ja és a %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>S&apos;ha suprimit %1 de %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pàgina %1 de %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Full %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(sense pista)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definició</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: solucions</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no s&apos;han pogut dibuixar les pàgines</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Imprimeix la llista de paraules</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fitxa de treball</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vocabulari: les paraules i les seves definicions</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Exercici: buits i pistes, amb les solucions</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Paraules</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Totes les paraules de la llista</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Paraules triades a l&apos;atzar</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Les paraules que la classe ha fallat més sovint</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Quantes:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Un exercici o unes paraules triades a l&apos;atzar tornen a sortir iguals amb el mateix número; s&apos;imprimeix al peu del full.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Títol:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Número de full:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimeix…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Previsualitza…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Desa com a PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Les paraules seleccionades a l&apos;editor: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>no hi ha cap llista de paraules oberta.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>No es pot llegir la llista de paraules: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pàgina %1 de %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>No s&apos;ha pogut imprimir la fitxa.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fitxers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Desa la fitxa com a PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>S&apos;ha desat la fitxa com a %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>S&apos;estan preparant les pàgines…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>La llista no té paraules per posar en una fitxa.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>No és a la llista: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>No hi ha cap paraula seleccionada a l&apos;editor.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>La classe encara no ha fallat cap paraula d&apos;aquesta llista.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>No s&apos;ha triat cap paraula per a la fitxa.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no es pot obrir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>no es pot escriure %1; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 té %2 registres; %3 més en farien %4, i una llista de paraules en pot contenir com a màxim %5; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>ha fallat l&apos;escriptura a %1: %2; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>ha fallat l&apos;escriptura a %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no es pot llegir %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 té %2 registres; una llista de paraules en pot contenir com a màxim %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>registre %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 línia %2: %3; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 té %2 línies; una llista de paraules pot contenir com a màxim %3 registres; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: no hi ha paraules per afegir</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: s&apos;ha afegit 1 paraula com a registre %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: s&apos;ha afegit %n paraula com a registres %2 a %3</numerusform>
            <numerusform>%1: s&apos;han afegit %n paraules com a registres %2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>no es pot compactar %1: no s&apos;ha trobat el fitxer</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>no s&apos;ha compactat: %1 és massa llarg per a una llista de paraules</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>no s&apos;ha compactat: potser %1 no és una llista de paraules; --force el compacta igualment</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>no s&apos;ha compactat: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>el desament de %1 ha informat d&apos;un problema (a dalt)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>la paraula és buida, així que la importació rebutjaria la línia; no s&apos;ha escrit</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>un salt de línia o una tabulació s&apos;hi escriu com un espai</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>no és UTF-8 vàlid</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>no hi ha cap tabulació entre la paraula i la seva definició</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>la paraula és buida</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 no es pot desar en una llista de paraules (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la paraula «%1» té %2 caràcters; n&apos;hi caben com a màxim %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la definició de «%1» té %2 caràcters; n&apos;hi caben com a màxim %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línia %1, columna %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>l&apos;entitat «&amp;%1;» no està definida al document, i no es llegeix res de fora</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>no és un document kvtml: el seu element arrel és &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>l&apos;entitat «%1» s&apos;hauria de llegir de «%2»; no es llegeix res de fora del document</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(cap)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>cap identificador té la configuració regional «%1» (les configuracions: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>cap identificador abans de les entrades diu quina traducció és la paraula; indica-la amb --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>el document no té entrades</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>cap entrada té una traducció amb l&apos;id «%1» (els identificadors: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>registre %1: un caràcter de control s&apos;hi escriu com un espai</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>registre %1: els seus salts de línia, tabulacions o seqüències d&apos;espais es tornen a llegir del kvtml com a espais simples</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>registre %1: la paraula és buida; la importació del document se la salta</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>l&apos;entrada sense id a la línia %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>entrada %1 (línia %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 té %2 bytes; no es llegeix un document kvtml de més de %3 MB; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>no té cap traducció amb l&apos;id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>se n&apos;han saltat 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: no hi ha paraules per afegir: %2; no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: s&apos;ha afegit 1 paraula com a registre %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: s&apos;ha afegit %n paraula com a registres %2 a %3; %4</numerusform>
            <numerusform>%1: s&apos;han afegit %n paraules com a registres %2 a %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>registre %1: la marca %2 no és ni 0 (vigent) ni -1 (suprimit); es llegeix com a vigent</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 registres: una llista de paraules en pot contenir com a màxim %2, així que el joc no l&apos;obrirà</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>ús: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>indica --translation o --locale, no tots dos</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>opció desconeguda «%1»; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«%1» necessita un valor; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«%1» no és UTF-8 vàlid; aquesta eina no pot anomenar aquest fitxer (canvia-li el nom primer)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>ordre desconeguda «%1»; vegeu hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>no queda memòria</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 pren un nombre enter de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>indica només una de --words, --random i --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>tipus desconegut «%1»; fes servir vocabulary o puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n registre abans, %2 després; la llista tal com era és a %3</numerusform>
            <numerusform>%1: %n registres abans, %2 després; la llista tal com era és a %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: s&apos;ha escrit %n entrada de %2</numerusform>
            <numerusform>%1: s&apos;han escrit %n entrades de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>se n&apos;han saltat %1: %2 inactives, %n que no hi cap</numerusform>
            <numerusform>se n&apos;han saltat %1: %2 inactives, %n que no hi caben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n de %2 no hi cap; no s&apos;ha importat res (--skip-unfit afegeix les altres)</numerusform>
            <numerusform>%1: %n de %2 no hi caben; no s&apos;ha importat res (--skip-unfit afegeix les altres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entrades</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>no es pot carregar el lector de kvtml: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>fragment final de %n byte: compta com el registre %1</numerusform>
            <numerusform>fragment final de %n bytes: compta com el registre %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragment final de %n byte: no és un registre; la paraula següent que s&apos;afegeixi s&apos;hi escriurà a sobre</numerusform>
            <numerusform>fragment final de %n bytes: no és un registre; la paraula següent que s&apos;afegeixi s&apos;hi escriurà a sobre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n registre, %1 vigents, %2 suprimits</numerusform>
            <numerusform>%n registres, %1 vigents, %2 suprimits</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>no es pot iniciar %1: %2</translation>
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
        <translation>ús: hangman-words ORDRE ARGUMENTS

  list FILE          cada registre: número, vigent o suprimit, paraula, definició (separats per tabulacions)
  export FILE        els registres vigents com a línies paraula&lt;TAB&gt;definició; un avís per cada
                     registre que una línia no pot reproduir exactament (una paraula buida s&apos;omet)
  import [--language=L | --unicode] TEXT FILE
                     afegeix les línies paraula&lt;TAB&gt;definició del fitxer UTF-8 TEXT a la llista FILE
                     i la crea; una línia que no hi cap atura la importació abans d&apos;escriure res
                     (les línies acaben en LF, CRLF o CR)
                     Una llista nova és clàssica (Windows-1252, paraules de fins a 11 lletres); amb
                     --language L (una etiqueta BCP 47: de, pt-BR), una llista Unicode d&apos;aquesta
                     llengua (qualsevol alfabet, paraules de fins a 20 lletres); amb --unicode, una
                     sense cap llengua indicada. Una llista que ja té paraules conserva el seu tipus
  convert [--language=L] LIST.DAT NEW.DAT
                     escriu les paraules vigents de LIST.DAT a la llista nova NEW.DAT de l&apos;altre
                     tipus: una llista clàssica esdevé una llista Unicode (de la llengua L), i una
                     llista Unicode, una de clàssica; es nomena cada paraula que no hi cap, i
                     llavors no s&apos;escriu res
  check FILE         informa d&apos;un fragment final, marques que no són 0 ni -1 i més de 32767 registres
  compact [--force] FILE
                     treu els registres suprimits com fa el desament del joc; la llista tal com era
                     va a DATABASE.BAK al directori de treball; un fitxer en què check troba
                     problemes no es toca, tret que es doni --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     afegeix les entrades actives d&apos;un document kvtml 2.0 (les col·leccions de
                     paraules de KDE): el text de la traducció N, o de la traducció amb la
                     configuració regional L (--locale de també pren de_AT quan cap traducció no és
                     just de), per defecte la del primer identificador, com a paraula, i el seu
                     comentari com a definició; una entrada que no hi cap atura la importació abans
                     d&apos;escriure res, tret de --skip-unfit, que afegeix les altres; cada entrada
                     així s&apos;anomena
                     També es llegeixen els documents kvtml 1.0. Una llista nova és una llista
                     Unicode de L amb --locale L, i si no, una llista clàssica
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     escriu els registres vigents com un document kvtml 2.0 amb el títol T (per
                     defecte, el nom del fitxer de la llista), amb un sol identificador amb la
                     configuració regional L (per defecte, en)
                     La col·lecció d&apos;una llista Unicode té la llengua de la llista, tret de --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     escriu una fitxa de la llista en PDF amb el paper de la configuració regional
                     (Letter a Amèrica i a les Filipines, si no A4), amb el títol T (per defecte, el
                     nom de la llista sense extensió), cada pàgina amb una línia per al nom i la
                     data. KIND vocabulary (per defecte): una taula de les paraules i les seves
                     definicions, en l&apos;ordre de la llista; KIND puzzle: les paraules en un ordre
                     barrejat, com a buits per omplir amb les definicions com a pistes, i després
                     les solucions numerades en el mateix ordre. Les paraules són totes les de la
                     llista, o amb --words les indicades (separades per comes, sense distingir
                     majúscules; una que no sigui a la llista atura l&apos;ordre), amb --random N triades
                     a l&apos;atzar, amb --missed les N que la classe ha fallat més (del marcador del
                     joc). Un full fet a l&apos;atzar porta un número al peu: --seed amb aquest número
                     torna a fer el mateix full. Una tria sense paraules atura l&apos;ordre

Una opció que pren un valor s&apos;escriu --name=VALOR o --name VALOR; «--» acaba les opcions.

La sortida és UTF-8; les llistes clàssiques desen Windows-1252, les llistes Unicode UTF-8. Estat de sortida:
0 fet, 1 error o problemes trobats, 2 ús incorrecte.

Copyright (C) 2026 Larkspur. Programari lliure sota la GNU General Public License, versió 3 o posterior
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); SENSE CAP GARANTIA.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (una llista feta amb --language L o --unicode admet qualsevol alfabet i paraules de fins a %1 lletres)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>no es llegeix la versió %1 de kvtml; només la 1.0 i la 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>«%1» no és una etiqueta de llengua (com ara de, pt-BR o sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 és una %2; --language i --unicode només trien el tipus d&apos;una llista nova (hangman-words convert fa una llista de l&apos;altre tipus); no s&apos;ha importat res</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 és una %2: esdevé una llista clàssica, que no té llengua; ometeu --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 ja existeix; convert escriu una llista nova i no en modifica cap altra</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n paraula no cap en una %2; no s&apos;ha escrit res</numerusform>
            <numerusform>%1: %n paraules no caben en una %2; no s&apos;ha escrit res</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n paraula de %2, com a %3</numerusform>
            <numerusform>%1: %n paraules de %2, com a %3</numerusform>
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
        <translation>ús: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           juga amb aquesta llista de paraules en lloc de l&apos;última que s&apos;ha jugat; el joc
                     se&apos;n recorda
  --backups-in-data-folder
                     desa les còpies de seguretat de les llistes desades a ~/.local/share/Hangman en
                     lloc del directori de treball (així és com el menú de l&apos;escriptori obre el joc)
  --help             mostra aquest text
  --version          mostra la versió
</translation>
    </message>
</context>
</TS>
