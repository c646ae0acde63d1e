<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Informazioni su Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Icona di Wendle Hangman</translation>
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
        <translation>Durante una partita, F2 dice la parola finora, gli errori e le lettere usate.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Parola non trovata</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definizione:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Aggiungi alla lista di origine</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Aggiungi alla destinazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Impiccato</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Congratulazioni</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>COMPLIMENTI!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>PAROLA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIZIONE:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Una mano con il pollice in su</translation>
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
        <translation>Inserisci un nome per il nuovo file</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Devi inserire il nome del nuovo file.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Crea una nuova lista di parole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Crea inserendo parole</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Crea trasferendo parole da un&apos;altra lista</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 esiste già. Apertura del file esistente.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Una lista in una lingua (qualsiasi alfabeto, parole fino a 20 lettere)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>La lingua della lista</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, oppure %2. Scelto, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Trasferimento parole</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista di origine:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista di destinazione:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Lista di origine</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Lista di destinazione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Apri lista di origine</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Apri &amp;lista di destinazione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Lista di origine, %1. Lista di destinazione, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor delle liste di parole</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Ricaricare la lista di parole così com&apos;è ora?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Nessuna lista di parole aperta. Scegline prima una con File &gt; Apri.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Stampa la lista…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Nessuna corrispondenza.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 eliminata.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 modificata.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 aggiunta a %2.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Errore di accesso al percorso o al file (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Errore di I/O del dispositivo (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>File non trovato (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Permesso negato (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Chiamata di routine o argomento non valido: il testo contiene un carattere che una lista di parole non può salvare</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disco pieno (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nome o numero di file non valido: la lista di parole non è aperta</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Errore di accesso al percorso o al file (%1 è %2, non un file: non è stato aperto)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 è cambiata: un altro programma l&apos;ha sostituita dopo che è stata aperta qui.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 non c&apos;è più: un altro programma l&apos;ha eliminata o spostata dopo che è stata aperta qui.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 è cambiata: un altro programma l&apos;ha accorciata dopo che è stata letta qui.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 è cambiata: un altro programma ci ha scritto dopo che è stata letta qui.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Permesso negato (%1 è usata da un altro programma%2: qui è aperta solo per giocare)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Chiamata di routine o argomento non valido: la prima parola di %1 comincerebbe come una lista in una lingua, e la lista non si leggerebbe più com&apos;è</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>File di dati (*.DAT)|*.DAT|Tutti i file (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Il suggerimento è disponibile.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>spazio</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 è già usata.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>vuoto</numerusform>
            <numerusform>%n vuoti</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Nessuna partita.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n errore su %1.</numerusform>
            <numerusform>%n errori su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> in %n parola</numerusform>
            <numerusform> in %n parole</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Nessuna partita. La lista deve avere almeno due parole.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nuova partita, %n lettera</numerusform>
            <numerusform>Nuova partita, %n lettere</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Giusto, %1. Parola finora, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Sbagliato, %1. Parola finora, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Parola finora, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Sbagliate, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Lettere usate, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 presenta Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>Background pattern</source>
        <translation>Motivo di sfondo</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Crea una nuova lista</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Scegli una lista di parole</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Ricomincia la partita</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Inserisci una parola segreta…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Punteggi…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>S&amp;uggerimenti</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Attiva i suggerimenti</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quando mostrarli</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Attiva la tastiera</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Le lettere accentate si indovinano con la lettera semplice</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Modifica la lista di parole</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Trasferisci parole</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Assistenza &amp;tecnica</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Informazioni su Wendle Hangman</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>C&amp;olora le lettere giuste e sbagliate</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>&amp;Mostra i tentativi rimasti</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Ri&amp;vela la parola</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>S&amp;quadre…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>&amp;Nuova sfida</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Tempo massimo</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 secondi</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuto</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuti</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuti</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minuti</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>E&amp;ffetti sonori</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Nessun suggerimento nella lista per questa parola.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>La tua lista ha meno di 2 parole. Scegli una lista con almeno 2 parole per giocare.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Con quanti tentativi rimasti arrivano i suggerimenti? (0 li disattiva, con 10 ci sono sempre)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Inserisci una parola segreta</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Il tempo è scaduto.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Lettera %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n tentativo rimasto</numerusform>
            <numerusform>%n tentativi rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo rimasto: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Turno di: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n errore su %1</numerusform>
            <numerusform>%n errori su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, sì</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, no</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Turno di %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Tempo rimasto, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Argomento senza titolo</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Scrivi una parola, poi sceglila dall&apos;elenco:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Spiacente, non c&apos;è un argomento della guida numero %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Formato di file non valido (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>l&apos;intestazione della lista è troncata</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>la lista è stata creata da una versione successiva di questo programma</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>l&apos;intestazione della lista è danneggiata</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>lista classica</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>lista Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>lista Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>lista Unicode: %1 (%2)</translation>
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
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>un file troppo grande per un blocco</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ha %2 record; una lista di parole ne contiene al massimo %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nessuna lista di parole indicata</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>La lista di parole %1 non può essere aperta: ha più di %2 record. È stata lasciata com&apos;era.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Permesso negato (%1 non è stato reso privato come la lista)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>La lista di parole %1 non può essere aperta: è %2, non un file. È stata lasciata com&apos;era.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, processo %2 su %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programma</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>La lista di parole %1 è usata da un altro programma (%2).<byte value="xd"/>Qui è aperta solo per giocare: le sue parole non possono essere aggiunte, modificate o eliminate qui finché quel programma non l&apos;ha chiusa.<byte value="xd"/>Se quel programma non è più in esecuzione, elimina %3 e riapri la lista.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>La lista è aperta qui solo per giocare.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 non può essere modificata: il suo blocco %2 è %3, non un file di blocco; rimuovi %2 per modificare la lista</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 non può essere modificata: il suo blocco %2 è stato lasciato da un programma che non è più in esecuzione (%3) e appartiene all&apos;utente %4, quindi non può essere rimosso da qui; chiedi a %4 o a un amministratore di eliminarlo</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Impossibile aprire la lista di parole %1: %2. È stata lasciata com&apos;era.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Squadra %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versione %1 per %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Spiacente, la guida non è disponibile: il file della guida %1 non può essere letto.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Spiacente, la guida non è disponibile: il file della guida %1 non contiene argomenti.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definizione (il suggerimento, può restare vuota):</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Gioca a squadre, a turno parola per parola</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Numero di squadre:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Squadra %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>una FIFO (una pipe con nome)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>La parola, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>La parola, %1. Definizione, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 supera i %2 byte: non è stato letto</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 non si è potuto leggere come punteggi né mettere da parte</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Da quando la lista è stata aperta</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Tutte le partite con questa lista</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Parole sbagliate più spesso</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Volte sbagliata</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Azzera i punteggi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Nessuna lista di parole aperta.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Vinte: %1    Perse: %2    Vittorie di fila: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Vinte: %1    Perse: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>questa lista</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Azzerare i punteggi e le parole sbagliate di %1?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista di parole: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Impossibile salvare i punteggi: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Impossibile azzerare i punteggi: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Questa sfida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>I punteggi precedenti di questa lista non si sono potuti leggere; sono conservati in %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Lista di parole, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Da quando è stata aperta questa lista, vittorie %1, sconfitte %2, vittorie di fila %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Tutte le partite con questa lista, vittorie %1, sconfitte %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Scrivi una parola.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Una parola ha al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Una definizione ha al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Una lista di parole non può contenere questo testo.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Il file delle impostazioni %1 è %2, non un file, quindi non è stato letto. Il gioco parte con le impostazioni predefinite e le loro modifiche non saranno salvate.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Impiccato</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Peccato</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Un viso con la bocca dritta</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>PECCATO!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>PAROLA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIZIONE:</translation>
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
        <translation>La lista di parole %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 è una cartella, non una lista di parole.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>La lista di parole %1 non può essere letta.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>La lista di parole %1 ha più di %2 record, più di quanti ne possa contenere una lista.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Manca la lista di esempio %1.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Impossibile copiare la lista di esempio in %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 è %2, non una lista di parole.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>È stato scelto Annulla.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Apri la lista di esempio, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Benvenuto in Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Benvenuto in Wendle Hangman. Per cominciare apri una lista di parole. Scegli qui sotto.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Apri la lista di esempio, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Scegli una lista da aprire</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crea una nuova lista</translation>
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
            <numerusform>Manca %n secondo</numerusform>
            <numerusform>Mancano %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Manca %n minuto</numerusform>
            <numerusform>Mancano %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Una lista in una lingua accetta qualsiasi alfabeto e parole fino a %1 lettere: creane una con &quot;Crea una nuova lista di parole&quot; o con hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>&quot;%1&quot; non può essere salvata in una lista di parole classica: contiene %2, che Windows-1252 non ha. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>&quot;%1&quot; ha %2 lettere; una lista di parole classica accetta parole fino a %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>la definizione di &quot;%1&quot; ha %2 caratteri; una lista di parole classica ne accetta al massimo %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>&quot;%1&quot; contiene un carattere che non è Unicode valido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>&quot;%1&quot; ha %2 lettere; una lista di parole accetta parole fino a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>&quot;%1&quot; occupa più dei %2 byte che una lista di parole riserva a una parola</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>la definizione di &quot;%1&quot; ha %2 caratteri; una lista di parole ne accetta al massimo %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>la definizione di &quot;%1&quot; occupa più dei %2 byte che una lista di parole riserva a una definizione</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Numero di record non valido %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; i record già scritti non sono stati annullati: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Troppi record: %1 contiene %2 record, il massimo di una lista di parole</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 non è vuoto: non può diventare una nuova lista</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Devi scegliere una lista di destinazione.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Devi scegliere una lista di origine.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Il file di origine deve essere diverso dal file di destinazione.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Il file di destinazione deve essere diverso dal file di origine.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 aggiunta a %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 è già in %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 eliminata da %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Scheda %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(nessun suggerimento)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: soluzioni</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>impossibile disegnare le pagine</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Stampa la lista di parole</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vocabolario: le parole e le loro definizioni</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Parole da completare: spazi vuoti e suggerimenti, con le soluzioni</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Anteprima…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>nessuna lista di parole aperta.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>La scheda non è stata stampata.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>File PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salva la scheda come PDF</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>La lista di parole non può essere letta: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Tutte le parole della lista</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Parole estratte a sorte</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Le parole che la classe ha sbagliato più spesso</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Quante:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Delle parole da completare o delle parole estratte a sorte tornano uguali con lo stesso numero; è stampato in fondo alla scheda.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Numero della scheda:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Le parole selezionate nell&apos;editor: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>La scheda è stata salvata come %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Preparazione delle pagine…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>La lista non ha parole da mettere in una scheda.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Non sono nella lista: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Nessuna parola è selezionata nell&apos;editor.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>La classe non ha ancora sbagliato nessuna parola di questa lista.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Nessuna parola è stata scelta per la scheda.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>uso: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>indica --translation o --locale, non entrambi</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>opzione sconosciuta «%1»; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«%1» richiede un valore; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«%1» non è UTF-8 valido; questo strumento non può nominare quel file (rinominalo prima)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>comando sconosciuto «%1»; vedi hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>impossibile scrivere %1; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 ha %2 record; altri %3 farebbero %4, e una lista di parole ne contiene al massimo %5; non è stato importato nulla</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>scrittura in %1 non riuscita: %2; non è stato importato nulla</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>scrittura in %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ha %2 record; una lista di parole ne contiene al massimo %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>record %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 riga %2: %3; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 ha %2 righe; una lista di parole contiene al massimo %3 record; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: nessuna parola da aggiungere</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>impossibile compattare %1: file non trovato</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>non compattato: %1 è troppo lungo per una lista di parole</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>non compattato: %1 potrebbe non essere una lista di parole; --force lo compatta comunque</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>il salvataggio di %1 ha segnalato un problema (sopra)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>la parola è vuota, quindi l&apos;importazione rifiuterebbe la riga; non scritta</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>un a capo o una tabulazione viene scritto come spazio</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valido</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>nessuna tabulazione tra la parola e la sua definizione</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>la parola è vuota</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 non può essere salvato in una lista di parole (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la parola «%1» ha %2 caratteri; ne stanno al massimo %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la definizione di «%1» ha %2 caratteri; ne stanno al massimo %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>l&apos;entità «&amp;%1;» non è definita nel documento, e nulla all&apos;esterno viene letto</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>non è un documento kvtml: il suo elemento radice è &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>l&apos;entità «%1» dovrebbe essere letta da «%2»; nulla all&apos;esterno del documento viene letto</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>nessun identificatore ha la lingua «%1» (le lingue: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>nessun identificatore precede le voci per dire quale traduzione è la parola; indicala con --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>il documento non ha voci</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>nessuna voce ha una traduzione con id «%1» (gli identificatori: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>record %1: un carattere di controllo viene scritto come spazio</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>record %1: i suoi a capo, tabulazioni o serie di spazi tornano da kvtml come spazi singoli</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>record %1: la parola è vuota; l&apos;importazione del documento la salta</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>la voce senza id alla riga %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>voce %1 (riga %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 ha %2 byte; un documento kvtml di più di %3 MB non viene letto; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; non è stato importato nulla</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>non ha una traduzione con id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>saltate 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: nessuna parola da aggiungere: %2; non è stato importato nulla</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>record %1: l&apos;indicatore %2 non è né 0 (attivo) né -1 (eliminato); viene letto come attivo</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 record: una lista di parole ne contiene al massimo %2, quindi il gioco non la aprirà</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>tipo sconosciuto «%1»; usa vocabulary o puzzle</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; non è stato importato nulla</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>non compattato: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 vuole un numero intero da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>indica solo una tra --words, --random e --missed</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: aggiunta 1 parola come record %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: aggiunta %n parola come record da %2 a %3</numerusform>
            <numerusform>%1: aggiunte %n parole come record da %2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: aggiunta 1 parola come record %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: aggiunta %n parola come record da %2 a %3; %4</numerusform>
            <numerusform>%1: aggiunte %n parole come record da %2 a %3; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n record prima, %2 dopo; la lista com&apos;era è in %3</numerusform>
            <numerusform>%1: %n record prima, %2 dopo; la lista com&apos;era è in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: scritta %n voce da %2</numerusform>
            <numerusform>%1: scritte %n voci da %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>saltate %1: %2 inattive, %n che non sta</numerusform>
            <numerusform>saltate %1: %2 inattive, %n che non stanno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n di %2 non sta; non è stato importato nulla (--skip-unfit aggiunge le altre)</numerusform>
            <numerusform>%1: %n di %2 non stanno; non è stato importato nulla (--skip-unfit aggiunge le altre)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>frammento finale di %n byte: conta come record %1</numerusform>
            <numerusform>frammento finale di %n byte: conta come record %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>frammento finale di %n byte: non è un record; la prossima parola aggiunta lo sovrascrive</numerusform>
            <numerusform>frammento finale di %n byte: non è un record; la prossima parola aggiunta lo sovrascrive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n record, %1 attivi, %2 eliminati</numerusform>
            <numerusform>%n record, %1 attivi, %2 eliminati</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>impossibile caricare il lettore kvtml: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (una lista creata con --language L o --unicode accetta qualsiasi alfabeto e parole fino a %1 lettere)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>la versione %1 di kvtml non viene letta; solo le versioni 1.0 e 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>&quot;%1&quot; non è un tag di lingua (come de, pt-BR o sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 è una %2; --language e --unicode scelgono solo il tipo di una nuova lista (hangman-words convert crea una lista dell&apos;altro tipo); non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 è una %2: diventa una lista classica, che non ha lingua; ometti --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 esiste già; convert scrive una nuova lista e non ne modifica altre</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n parola non va bene per una %2; non è stato scritto nulla</numerusform>
            <numerusform>%1: %n parole non vanno bene per una %2; non è stato scritto nulla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n parola da %2, come %3</numerusform>
            <numerusform>%1: %n parole da %2, come %3</numerusform>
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
        <translation>uso: hangman-words COMANDO ARGOMENTI

  list FILE          ogni record: numero, attivo o eliminato, parola, definizione (separati da tabulazioni)
  export FILE        i record attivi come righe parola&lt;TAB&gt;definizione; un avviso per ogni record che una
                     riga non può riportare esattamente (una parola vuota viene omessa)
  import [--language=L | --unicode] TEXT FILE
                     aggiunge le righe parola&lt;TAB&gt;definizione del file UTF-8 TEXT alla lista FILE,
                     creandola; una riga che non va bene ferma l&apos;importazione prima di scrivere qualcosa
                     (righe terminate da LF, CRLF o CR)
                     Una nuova lista è classica (Windows-1252, parole fino a 11 lettere); con
                     --language L (un tag BCP 47: de, pt-BR) una lista Unicode di quella lingua (qualsiasi
                     alfabeto, parole fino a 20 lettere), con --unicode una senza lingua indicata.
                     Una lista che contiene parole mantiene il suo tipo
  convert [--language=L] LIST.DAT NEW.DAT
                     scrive le parole attive di LIST.DAT nella nuova lista NEW.DAT dell&apos;altro tipo: una
                     lista classica diventa una lista Unicode (della lingua L), una lista Unicode una
                     classica; una parola che non va bene viene indicata, e allora non si scrive nulla
  check FILE         segnala un frammento finale, indicatori diversi da 0 e -1 e più di 32767 record
  compact [--force] FILE
                     toglie i record eliminati come il salvataggio del gioco; la lista com&apos;era va in
                     DATABASE.BAK nella cartella di lavoro; un file in cui check trova problemi resta
                     com&apos;è, salvo con --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     aggiunge le voci attive di un documento kvtml 2.0 (le raccolte di parole di KDE): il
                     testo della traduzione N, o della traduzione con la lingua L (--locale de prende anche
                     de_AT se nessuna traduzione è solo de), altrimenti quella del primo identificatore,
                     come parola, il suo commento come definizione; una voce che non va bene ferma
                     l&apos;importazione prima di scrivere qualcosa, salvo con --skip-unfit, che aggiunge le
                     altre; ognuna di queste voci viene indicata
                     Si leggono anche i documenti kvtml 1.0. Una nuova lista è una lista Unicode di L con
                     --locale L, altrimenti una classica
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     scrive i record attivi come documento kvtml 2.0 con il titolo T (altrimenti il nome
                     del file della lista), il suo unico identificatore con la lingua L (altrimenti en)
                     La raccolta di una lista Unicode ha la lingua della lista, salvo con --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     scrive una scheda della lista in PDF sulla carta della localizzazione (Letter nelle
                     Americhe e nelle Filippine, altrimenti A4), con il titolo T (per impostazione il
                     nome della lista senza estensione), ogni pagina con una riga per il nome e la data.
                     KIND vocabulary (predefinito): una tabella delle parole e delle loro definizioni,
                     nell&apos;ordine della lista; KIND puzzle: le parole in ordine mescolato, come spazi da
                     riempire con le definizioni come indizi, poi le soluzioni numerate nello stesso
                     ordine. Le parole sono tutte quelle della lista, o con --words quelle indicate
                     (separate da virgole, maiuscole o minuscole; una che manca nella lista ferma il
                     comando), con --random N estratte a sorte, con --missed le N che la classe ha
                     sbagliato più spesso (dai punteggi del gioco). Una scheda lasciata al caso porta un
                     numero in fondo: --seed con quel numero rifà la stessa scheda. Una scelta senza
                     parole ferma il comando

Un&apos;opzione con un valore si scrive --nome=VALORE o --nome VALORE; «--» chiude le opzioni.

L&apos;uscita è in UTF-8; le liste classiche salvano Windows-1252, le liste Unicode UTF-8. Stato di uscita: 0 fatto, 1 fallito o problemi
trovati, 2 uso errato.

Copyright (C) 2026 Larkspur. Software libero sotto la GNU General Public License, versione 3 o successiva
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); NESSUNA GARANZIA.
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
        <translation>uso: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           gioca questa lista di parole invece dell&apos;ultima giocata; il gioco la ricorda
  --backups-in-data-folder
                     tieni le copie di sicurezza delle liste salvate in ~/.local/share/Hangman
                     invece che nella cartella di lavoro (così il menu del desktop avvia il gioco)
  --help             mostra questo testo
  --version          mostra la versione
</translation>
    </message>
</context>
</TS>
