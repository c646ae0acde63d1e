<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Acerca de Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Icono de Wendle Hangman</translation>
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
        <translation>Durante una partida, F2 dice la palabra hasta ahora, los fallos y las letras usadas.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Palabra no encontrada</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Palabra:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definición:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Añadir a la lista de origen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Añadir a la lista de destino</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Ahorcado</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>PALABRA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICIÓN:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Una mano con el pulgar hacia arriba</translation>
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
        <translation>Escribe un nombre para el archivo nuevo</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Debes escribir el nombre del archivo nuevo.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Crear una lista de palabras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Crear escribiendo palabras</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Crear copiando palabras de otra lista</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ya existe. Se abre el archivo existente.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Una lista en un idioma (cualquier alfabeto, palabras de hasta 20 letras)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>El idioma de la lista</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, o %2. Elegido, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Transferir palabras</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origen:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Lista de origen</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Lista de destino</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Abrir lista de origen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir &amp;lista de destino</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Lista de origen, %1. Lista de destino, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palabras</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>¿Volver a cargar la lista de palabras tal como está ahora?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>No hay ninguna lista de palabras abierta. Elige una antes con Archivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Imprimir la lista…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Sin coincidencias.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 eliminada.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 modificada.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 añadida a %2.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Error de acceso a ruta o archivo (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Error de E/S del dispositivo (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Archivo no encontrado (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Permiso denegado (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Llamada a procedimiento o argumento no válido: el texto tiene un carácter que una lista de palabras no puede guardar</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disco lleno (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nombre o número de archivo incorrecto: la lista de palabras no está abierta</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Error de acceso a ruta o archivo (%1 es %2, no un archivo: no se abrió)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 ha cambiado: otro programa la sustituyó después de abrirla aquí.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 ya no está: otro programa la borró o la movió después de abrirla aquí.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 ha cambiado: otro programa la acortó después de leerla aquí.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 ha cambiado: otro programa escribió en ella después de leerla aquí.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Permiso denegado (%1 está en uso por otro programa%2: aquí está abierta solo para jugar)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Llamada a procedimiento o argumento no válido: la primera palabra de %1 empezaría como una lista en un idioma, y la lista ya no se leería como es</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Archivos de datos (*.DAT)|*.DAT|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>La pista está disponible.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 ya está usada.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>hueco</numerusform>
            <numerusform>%n huecos</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>No hay partida.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n de %1 fallos.</numerusform>
            <numerusform>%n de %1 fallos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> en %n palabra</numerusform>
            <numerusform> en %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>No hay partida. La lista necesita al menos dos palabras.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Partida nueva, %n letra</numerusform>
            <numerusform>Partida nueva, %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Bien, %1. Palabra hasta ahora, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Mal, %1. Palabra hasta ahora, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Palabra hasta ahora, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Mal, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Letras usadas, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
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
        <translation>Fondo decorativo</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Ver pista</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Crear lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Elegir lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Escribir &amp;una palabra secreta…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Puntuación…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>P&amp;istas</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Activar pistas</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Cuándo mostrar</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Activar teclado</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Las letras con tilde se adivinan con su letra simple</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Editar lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Transferir palabras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Soporte técnico</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Acerca de Wendle Hangman</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>C&amp;olorear letras acertadas y falladas</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>&amp;Mostrar intentos restantes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Re&amp;velar palabra</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>E&amp;quipos…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>&amp;Nuevo encuentro</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Tiempo límite</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 segundos</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuto</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minutos</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minutos</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minutos</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Soni&amp;dos</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>No hay pista en la lista para esta palabra.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tu lista tiene menos de 2 palabras. Elige una lista con al menos 2 palabras para jugar.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>¿Con cuántos intentos restantes llegan las pistas? (0 las desactiva, con 10 siempre están activas)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Escribir una palabra secreta</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Queda %n intento</numerusform>
            <numerusform>Quedan %n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Turno de: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n de %1 fallos</numerusform>
            <numerusform>%n de %1 fallos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, sí</translation>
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
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Tiempo restante, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tema sin título</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Escribe una palabra y elígela de la lista:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Lo siento, no hay tema de ayuda número %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Formato de archivo incorrecto (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>la cabecera de la lista está cortada</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>la lista la hizo una versión posterior de este programa</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>la cabecera de la lista está dañada</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>lista clásica</translation>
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
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>un archivo demasiado grande para un bloqueo</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 tiene %2 registros; una lista de palabras tiene como mucho %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>No se ha indicado ninguna lista de palabras</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>La lista de palabras %1 no se puede abrir: tiene más de %2 registros. Se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Permiso denegado (%1 no pudo hacerse tan privado como la lista)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>La lista de palabras %1 no se puede abrir: es %2, no un archivo. Se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, proceso %2 en %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>La lista de palabras %1 está en uso por otro programa (%2).<byte value="xd"/>Aquí está abierta solo para jugar: sus palabras no se pueden añadir, cambiar ni borrar aquí hasta que ese programa la cierre.<byte value="xd"/>Si ese programa ya no se está ejecutando, borra %3 y vuelve a abrir la lista.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>La lista está abierta aquí solo para jugar.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 no se puede editar: su bloqueo %2 es %3, no un archivo de bloqueo; elimina %2 para editar la lista</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 no se puede editar: su bloqueo %2 lo dejó un programa que ya no se ejecuta (%3) y pertenece al usuario %4, así que no se puede eliminar desde aquí; pide a %4 o a un administrador que lo elimine</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>No se puede abrir la lista de palabras %1: %2. Se ha dejado como estaba.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Equipo %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versión %1 para %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Lo siento, la ayuda no está disponible: no se pudo leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Lo siento, la ayuda no está disponible: el archivo de ayuda %1 no tiene temas.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Palabra:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definición (la pista, puede quedar vacía):</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Jugar por equipos, por turnos palabra a palabra</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Número de equipos:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Equipo %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>una FIFO (una tubería con nombre)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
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
        <translation>La palabra, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>La palabra, %1. Definición, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 ocupa más de %2 bytes: no se ha leído</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 no se pudo leer como puntuaciones ni apartar</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Desde que se abrió esta lista</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Todas las partidas con esta lista</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Palabras falladas más a menudo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Veces fallada</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar puntuación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>No hay ninguna lista de palabras abierta.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Ganadas: %1    Perdidas: %2    Victorias seguidas: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Ganadas: %1    Perdidas: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>esta lista</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>¿Borrar la puntuación y las palabras falladas de %1?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista de palabras: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>No se pudo guardar la puntuación: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>No se pudo borrar la puntuación: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Este encuentro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Las puntuaciones anteriores de esta lista no se pudieron leer; se guardan en %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Lista de palabras, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Desde que se abrió esta lista, victorias %1, derrotas %2, victorias seguidas %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Todas las partidas con esta lista, victorias %1, derrotas %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Escribe una palabra.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Una palabra tiene como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Una definición tiene como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Una lista de palabras no puede guardar este texto.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>El archivo de ajustes %1 es %2, no un archivo, así que no se leyó. El juego empieza con sus ajustes predeterminados y los cambios no se guardarán.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Ahorcado</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Qué pena</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Una cara con la boca recta</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>¡QUÉ PENA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>PALABRA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICIÓN:</translation>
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
        <translation>La lista de palabras %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 es una carpeta, no una lista de palabras.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>No se puede leer la lista de palabras %1.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>La lista de palabras %1 tiene más de %2 registros, más de lo que cabe en una lista.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Falta la lista de ejemplo %1.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>No se pudo copiar la lista de ejemplo a %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 es %2, no una lista de palabras.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se eligió Cancelar.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Abrir la lista de ejemplo, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Bienvenido a Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bienvenido a Wendle Hangman. Para empezar, abre una lista de palabras. Elige una opción.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Abrir la lista de ejemplo, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Elegir una lista para abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crear una lista de palabras</translation>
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
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Queda %n minuto</numerusform>
            <numerusform>Quedan %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Una lista en un idioma admite cualquier alfabeto y palabras de hasta %1 letras: cree una con «Crear una lista de palabras» o con hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>«%1» no se puede guardar en una lista de palabras clásica: contiene %2, que Windows-1252 no tiene. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>«%1» tiene %2 letras; una lista de palabras clásica admite palabras de hasta %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>la definición de «%1» tiene %2 caracteres; una lista de palabras clásica admite como mucho %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>«%1» contiene un carácter que no es Unicode válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>«%1» tiene %2 letras; una lista de palabras admite palabras de hasta %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>«%1» ocupa más de los %2 bytes que una lista de palabras guarda para una palabra</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>la definición de «%1» tiene %2 caracteres; una lista de palabras admite como mucho %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>la definición de «%1» ocupa más de los %2 bytes que una lista de palabras guarda para una definición</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Número de registro incorrecto %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; los registros ya escritos no se pudieron deshacer: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Demasiados registros: %1 tiene %2 registros, el máximo de una lista de palabras</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 no está vacío: no puede convertirse en una lista nueva</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Debes elegir una lista de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Debes elegir una lista de origen.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>El archivo de origen debe ser distinto del archivo de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>El archivo de destino debe ser distinto del archivo de origen.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 añadida a %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 ya está en %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 eliminada de %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(sin pista)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: soluciones</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Imprimir la lista de palabras</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vocabulario: las palabras y sus definiciones</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Pasatiempo: huecos y pistas, con soluciones</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Vista previa…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>no hay ninguna lista de palabras abierta.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>No se pudo imprimir la ficha.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Guardar la ficha como PDF</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>No se puede leer la lista de palabras: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Todas las palabras de la lista</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Palabras elegidas al azar</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Las palabras que la clase más ha fallado</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Cuántas:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Un pasatiempo o unas palabras elegidas al azar salen iguales con el mismo número; se imprime al pie de la hoja.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Número de hoja:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Las palabras seleccionadas en el editor: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>La ficha se guardó como %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Preparando las páginas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>La lista no tiene palabras para una ficha.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>No están en la lista: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>No hay palabras seleccionadas en el editor.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>La clase aún no ha fallado ninguna palabra de esta lista.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>No se eligió ninguna palabra para la ficha.</translation>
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
        <translation>indique --translation o --locale, no ambos</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>opción desconocida «%1»; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«%1» necesita un valor; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«%1» no es UTF-8 válido; esta herramienta no puede nombrar ese archivo (cámbiele el nombre antes)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>orden desconocida «%1»; vea hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>no se puede escribir %1; no se importó nada</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 tiene %2 registros; %3 más harían %4, y una lista de palabras tiene como mucho %5; no se importó nada</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>falló la escritura en %1: %2; no se importó nada</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>falló la escritura en %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 tiene %2 registros; una lista de palabras tiene como mucho %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>registro %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 línea %2: %3; no se importó nada</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 tiene %2 líneas; una lista de palabras tiene como mucho %3 registros; no se importó nada</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: no hay palabras que añadir</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>no se puede compactar %1: archivo no encontrado</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>sin compactar: %1 es demasiado largo para una lista de palabras</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>sin compactar: puede que %1 no sea una lista de palabras; --force lo compacta igualmente</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>al guardar %1 se informó de un problema (arriba)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>la palabra está en blanco, así que la importación rechazaría la línea; no se escribe</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>un salto de línea o tabulador en él se escribe como espacio</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>no es UTF-8 válido</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>no hay tabulador entre la palabra y su definición</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>la palabra está vacía</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 no se puede guardar en una lista de palabras (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la palabra «%1» tiene %2 caracteres; caben como mucho %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la definición de «%1» tiene %2 caracteres; caben como mucho %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>la entidad «&amp;%1;» no está definida en el documento, y no se lee nada de fuera</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>no es un documento kvtml: su elemento raíz es &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>la entidad «%1» se declara para leerse de «%2»; no se lee nada de fuera del documento</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>ningún identificador tiene el idioma «%1» (los idiomas: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>ningún identificador va antes de las entradas para decir qué traducción es la palabra; indíquela con --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>el documento no tiene entradas</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>ninguna entrada tiene una traducción con id «%1» (los identificadores: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>registro %1: un carácter de control en él se escribe como espacio</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>registro %1: sus saltos de línea, tabuladores o series de espacios vuelven de kvtml como espacios simples</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>registro %1: la palabra está vacía; al importar el documento se omite</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>la entrada sin id en la línea %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>entrada %1 (línea %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 tiene %2 bytes; no se lee un documento kvtml de más de %3 MB; no se importó nada</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; no se importó nada</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>no tiene traducción con id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 omitidas</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: no hay palabras que añadir: %2; no se importó nada</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>registro %1: la marca %2 no es 0 (activo) ni -1 (borrado); se lee como activo</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 registros: una lista de palabras tiene como mucho %2, así que el juego no la abrirá</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>tipo desconocido «%1»; use vocabulary o puzzle</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; no se importó nada</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>sin compactar: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 admite un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>indique solo una de --words, --random y --missed</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: se añadió 1 palabra como registro %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: se añadió %n palabra como registros %2 a %3</numerusform>
            <numerusform>%1: se añadieron %n palabras como registros %2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: se añadió 1 palabra como registro %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: se añadió %n palabra como registros %2 a %3; %4</numerusform>
            <numerusform>%1: se añadieron %n palabras como registros %2 a %3; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n registro antes, %2 después; la lista anterior está en %3</numerusform>
            <numerusform>%1: %n registros antes, %2 después; la lista anterior está en %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: se escribió %n entrada de %2</numerusform>
            <numerusform>%1: se escribieron %n entradas de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 omitidas: %2 inactivas, %n que no cabe</numerusform>
            <numerusform>%1 omitidas: %2 inactivas, %n que no caben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n de %2 no cabe; no se importó nada (--skip-unfit añade las demás)</numerusform>
            <numerusform>%1: %n de %2 no caben; no se importó nada (--skip-unfit añade las demás)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>fragmento final de %n byte: cuenta como registro %1</numerusform>
            <numerusform>fragmento final de %n bytes: cuenta como registro %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragmento final de %n byte: no es un registro; la próxima palabra añadida lo sobrescribe</numerusform>
            <numerusform>fragmento final de %n bytes: no es un registro; la próxima palabra añadida lo sobrescribe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n registro, %1 activos, %2 borrados</numerusform>
            <numerusform>%n registros, %1 activos, %2 borrados</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>no se puede cargar el lector de kvtml: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (una lista hecha con --language L o --unicode admite cualquier alfabeto y palabras de hasta %1 letras)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>la versión %1 de kvtml no se lee; solo las versiones 1.0 y 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>«%1» no es una etiqueta de idioma (como de, pt-BR o sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 es una %2; --language y --unicode eligen solo el tipo de una lista nueva (hangman-words convert hace una lista del otro tipo); no se importó nada</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 es una %2: se convierte en una lista clásica, que no tiene idioma; omita --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 ya existe; convert escribe una lista nueva y no cambia ninguna otra</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n palabra no cabe en una %2; no se escribió nada</numerusform>
            <numerusform>%1: %n palabras no caben en una %2; no se escribió nada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n palabra de %2, como %3</numerusform>
            <numerusform>%1: %n palabras de %2, como %3</numerusform>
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
        <translation>uso: hangman-words ORDEN ARGUMENTOS

  list FILE          cada registro: número, activo o borrado, palabra, definición (separados por tabuladores)
  export FILE        los registros activos como líneas palabra&lt;TAB&gt;definición; un aviso por cada registro
                     que una línea no puede reproducir exactamente (una palabra vacía se omite)
  import [--language=L | --unicode] TEXT FILE
                     añade las líneas palabra&lt;TAB&gt;definición del archivo UTF-8 TEXT a la lista FILE, y la
                     crea; una línea que no cabe detiene la importación antes de escribir nada
                     (las líneas terminan en LF, CRLF o CR)
                     Una lista nueva es clásica (Windows-1252, palabras de hasta 11 letras); con
                     --language L (una etiqueta BCP 47: de, pt-BR), una lista Unicode de ese idioma
                     (cualquier alfabeto, palabras de hasta 20 letras), con --unicode una sin idioma nombrado.
                     Una lista que ya tiene palabras conserva su tipo
  convert [--language=L] LIST.DAT NEW.DAT
                     escribe las palabras activas de LIST.DAT en la lista nueva NEW.DAT del otro tipo: una
                     lista clásica se convierte en una lista Unicode (del idioma L), una lista Unicode en una
                     clásica; una palabra que no cabe se nombra, y entonces no se escribe nada
  check FILE         informa de un fragmento final, marcas distintas de 0 y -1 y más de 32767 registros
  compact [--force] FILE
                     quita los registros borrados como al guardar en el juego; la lista anterior va a
                     DATABASE.BAK en la carpeta de trabajo; un archivo en el que check encuentra problemas
                     no se toca salvo con --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     añade las entradas activas de un documento kvtml 2.0 (las colecciones de palabras de
                     KDE): el texto de la traducción N, o de la traducción con el idioma L (--locale de
                     también toma de_AT si ninguna traducción es solo de), por omisión la del primer
                     identificador, como palabra, su comentario como definición; una entrada que no cabe
                     detiene la importación antes de escribir nada, salvo con --skip-unfit, que añade las
                     demás; cada una de esas entradas se nombra
                     También se leen los documentos kvtml 1.0. Una lista nueva es una lista Unicode de L
                     con --locale L, si no, una clásica
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     escribe los registros activos como documento kvtml 2.0 con el título T (por omisión
                     el nombre del archivo de la lista), su único identificador con el idioma L (por
                     omisión en)
                     La colección de una lista Unicode tiene el idioma de la lista, salvo con --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     escribe una ficha de la lista en PDF en el papel de la configuración regional
                     (Letter en América y Filipinas, si no A4), con el título T (por omisión el nombre de
                     la lista sin su extensión), cada página con una línea para el nombre y la fecha.
                     KIND vocabulary (por omisión): una tabla de las palabras y sus definiciones, en el
                     orden de la lista; KIND puzzle: las palabras en un orden mezclado, como huecos para
                     escribir con sus definiciones como pistas, y después las soluciones numeradas en el
                     mismo orden. Las palabras son todas las de la lista, o con --words las nombradas
                     (separadas por comas, sin importar mayúsculas; una que falte en la lista detiene la
                     orden), con --random N elegidas al azar, con --missed las N que la clase más ha
                     fallado (según las puntuaciones del juego). Una ficha que depende del azar lleva un
                     número al pie: --seed con ese número vuelve a hacer la misma ficha. Una elección sin
                     palabras detiene la orden

Una opción con valor se da como --nombre=VALOR o --nombre VALOR; «--» termina las opciones.

La salida es UTF-8; las listas clásicas guardan Windows-1252, las listas Unicode UTF-8. Estado de salida: 0 hecho, 1 fallo o problemas
encontrados, 2 uso incorrecto.

Copyright (C) 2026 Larkspur. Software libre bajo la GNU General Public License, versión 3 o posterior
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); SIN NINGUNA GARANTÍA.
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

  LIST.DAT           jugar esta lista de palabras en lugar de la última jugada; el juego la recuerda
  --backups-in-data-folder
                     guardar las copias de seguridad de las listas en ~/.local/share/Hangman en
                     lugar del directorio de trabajo (así inicia el juego el menú del escritorio)
  --help             mostrar este texto
  --version          mostrar la versión
</translation>
    </message>
</context>
</TS>
