<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Sobre o Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Ícone do Wendle Hangman</translation>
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
        <translation>Durante um jogo, F2 diz a palavra até agora, os erros e as letras usadas.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Palavra não encontrada</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Palavra:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definição:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Adicionar à lista de origem</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Adicionar à lista de destino</translation>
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
        <translation>Forca</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>PARABÉNS!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>PALAVRA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIÇÃO:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Uma mão com o polegar para cima</translation>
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
        <translation>Digite um nome para o novo arquivo</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Você precisa digitar o nome do novo arquivo.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Criar uma nova lista de palavras</translation>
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
        <translation>Criar digitando palavras</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Criar copiando palavras de outra lista</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 já existe. Abrindo o arquivo existente.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Uma lista em um idioma (qualquer alfabeto, palavras de até 20 letras)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>O idioma da lista</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, ou %2. Escolhido, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Transferir palavras</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origem:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Lista de origem</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Lista de destino</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Abrir lista de origem</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir &amp;lista de destino</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Lista de origem, %1. Lista de destino, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palavras</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Carregar a lista de palavras de novo, como ela está agora?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Nenhuma lista de palavras aberta. Escolha uma antes com Arquivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Imprimir a lista…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Nenhuma correspondência.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 excluída.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 alterada.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 adicionada a %2.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Erro de acesso ao caminho ou arquivo (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Erro de E/S do dispositivo (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Arquivo não encontrado (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Permissão negada (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Chamada de procedimento ou argumento inválido: o texto tem um caractere que uma lista de palavras não pode guardar</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disco cheio (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nome ou número de arquivo inválido: a lista de palavras não está aberta</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Erro de acesso ao caminho ou arquivo (%1 é %2, não um arquivo: não foi aberto)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 mudou: outro programa a substituiu depois que foi aberta aqui.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 sumiu: outro programa a excluiu ou moveu depois que foi aberta aqui.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 mudou: outro programa a encurtou depois que foi lida aqui.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 mudou: outro programa gravou nela depois que foi lida aqui.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Permissão negada (%1 está em uso por outro programa%2: aqui está aberta só para jogar)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Chamada de procedimento ou argumento inválido: a primeira palavra de %1 começaria como uma lista em um idioma, e a lista não seria mais lida como é</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Arquivos de dados (*.DAT)|*.DAT|Todos os arquivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Ver dica está disponível.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 já foi usada.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>vazio</numerusform>
            <numerusform>%n vazios</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Sem jogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n de %1 erros.</numerusform>
            <numerusform>%n de %1 erros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> em %n palavra</numerusform>
            <numerusform> em %n palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Sem jogo. A lista precisa de pelo menos duas palavras.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Novo jogo, %n letra</numerusform>
            <numerusform>Novo jogo, %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Certo, %1. Palavra até agora, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Errado, %1. Palavra até agora, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Palavra até agora, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Erradas, %1.</translation>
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
        <translation>%1 apresenta Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>Background pattern</source>
        <translation>Padrão de fundo</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Ver dica</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Criar nova lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Escolher lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar o jogo</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Digitar uma palavra secreta…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Placar…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>D&amp;icas</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Ativar dicas</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quando mostrar</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Ativar teclado</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Letras acentuadas são adivinhadas pela letra simples</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Editar lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Transferir palavras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Suporte técnico</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>Sobre &amp;o Wendle Hangman</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>C&amp;olorir letras certas e erradas</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>&amp;Mostrar tentativas restantes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Re&amp;velar palavra</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>E&amp;quipes…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Tempo limite</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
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
        <translation>E&amp;feitos sonoros</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Não há dica na lista para esta palavra.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Sua lista tem menos de 2 palavras. Escolha uma lista com pelo menos 2 palavras para jogar.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Com quantas tentativas restantes as dicas aparecem? (0 desativa as dicas, com 10 elas sempre aparecem)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Digitar uma palavra secreta</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>O tempo acabou.</translation>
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
            <numerusform>Resta %n tentativa</numerusform>
            <numerusform>Restam %n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Vez de: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n de %1 erros</numerusform>
            <numerusform>%n de %1 erros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, sim</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, não</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Tempo restante, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tópico sem título</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Digite uma palavra e escolha-a na lista:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Desculpe, não há tópico de ajuda número %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tópico</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Formato de arquivo inválido (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>o cabeçalho da lista está cortado</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>a lista foi feita por uma versão mais nova deste programa</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>o cabeçalho da lista está danificado</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>lista clássica</translation>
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
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>um arquivo grande demais para uma trava</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 tem %2 registros; uma lista de palavras tem no máximo %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nenhuma lista de palavras indicada</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>A lista de palavras %1 não pode ser aberta: tem mais de %2 registros. Ela foi mantida como estava.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Permissão negada (%1 não pôde ficar tão privado quanto a lista)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>A lista de palavras %1 não pode ser aberta: é %2, não um arquivo. Ela foi mantida como estava.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, processo %2 em %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>um programa</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>A lista de palavras %1 está em uso por outro programa (%2).<byte value="xd"/>Aqui ela está aberta só para jogar: suas palavras não podem ser adicionadas, alteradas nem excluídas aqui até aquele programa fechá-la.<byte value="xd"/>Se aquele programa não está mais rodando, exclua %3 e abra a lista de novo.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>A lista está aberta aqui apenas para jogar.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 não pode ser editada: sua trava %2 é %3, não um arquivo de trava; remova %2 para editar a lista</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 não pode ser editada: sua trava %2 foi deixada por um programa que não está mais em execução (%3) e pertence ao usuário %4, então não pode ser removida daqui; peça a %4 ou a um administrador que a exclua</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Não é possível abrir a lista de palavras %1: %2. Ela foi deixada como estava.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Equipe %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versão %1 para %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Desculpe, a ajuda não está disponível: o arquivo de ajuda %1 não pôde ser lido.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Desculpe, a ajuda não está disponível: o arquivo de ajuda %1 não tem tópicos.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Palavra:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definição (a dica, pode ficar vazia):</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipes</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Jogar em equipes, revezando a cada palavra</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Número de equipes:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Equipe %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>um FIFO (um pipe nomeado)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>A palavra, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>A palavra, %1. Definição, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 tem mais de %2 bytes: não foi lido</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 não pôde ser lido como placar nem posto de lado</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Desde que esta lista foi aberta</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Todos os jogos com esta lista</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Palavras mais erradas</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Zerar placar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Nenhuma lista de palavras aberta.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Vitórias: %1    Derrotas: %2    Vitórias seguidas: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Vitórias: %1    Derrotas: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>esta lista</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Zerar o placar e as palavras erradas de %1?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista de palavras: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Não foi possível guardar o placar: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Não foi possível zerar o placar: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>O placar anterior desta lista não pôde ser lido; ele está guardado em %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Lista de palavras, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Desde que esta lista foi aberta, vitórias %1, derrotas %2, vitórias seguidas %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Todos os jogos com esta lista, vitórias %1, derrotas %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Digite uma palavra.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Uma palavra tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Uma definição tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Uma lista de palavras não pode guardar este texto.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>O arquivo de configurações %1 é %2, não um arquivo, por isso não foi lido. O jogo começa com as configurações padrão, e as mudanças nelas não serão guardadas.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Forca</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Que pena</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Um rosto com a boca reta</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>QUE PENA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>PALAVRA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIÇÃO:</translation>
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
        <translation>A lista de palavras %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 é uma pasta, não uma lista de palavras.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>A lista de palavras %1 não pode ser lida.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>A lista de palavras %1 tem mais de %2 registros, mais do que uma lista comporta.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>A lista de exemplo %1 está faltando.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Não foi possível copiar a lista de exemplo para %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 é %2, não uma lista de palavras.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Cancelar foi escolhido.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Abrir a lista de exemplo, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Bem-vindo ao Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bem-vindo ao Wendle Hangman. Para começar, abra uma lista de palavras. Escolha abaixo.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Abrir a lista de exemplo, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Escolher uma lista</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Criar uma nova lista</translation>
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
            <numerusform>Falta %n segundo</numerusform>
            <numerusform>Faltam %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Falta %n minuto</numerusform>
            <numerusform>Faltam %n minutos</numerusform>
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
        <translation>Uma lista em um idioma aceita qualquer alfabeto e palavras de até %1 letras: crie uma com &quot;Criar uma nova lista de palavras&quot; ou com hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>&quot;%1&quot; não pode ser guardada em uma lista de palavras clássica: contém %2, que o Windows-1252 não tem. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>&quot;%1&quot; tem %2 letras; uma lista de palavras clássica aceita palavras de até %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>a definição de &quot;%1&quot; tem %2 caracteres; uma lista de palavras clássica aceita no máximo %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>&quot;%1&quot; contém um caractere que não é Unicode válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>&quot;%1&quot; tem %2 letras; uma lista de palavras aceita palavras de até %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>&quot;%1&quot; ocupa mais que os %2 bytes que uma lista de palavras guarda para uma palavra</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>a definição de &quot;%1&quot; tem %2 caracteres; uma lista de palavras aceita no máximo %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>a definição de &quot;%1&quot; ocupa mais que os %2 bytes que uma lista de palavras guarda para uma definição</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Número de registro inválido %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; os registros já escritos não puderam ser desfeitos: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Registros demais: %1 tem %2 registros, o máximo de uma lista de palavras</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 não está vazio: não pode virar uma lista nova</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Você precisa escolher uma lista de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Você precisa escolher uma lista de origem.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>O arquivo de origem deve ser diferente do arquivo de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>O arquivo de destino deve ser diferente do arquivo de origem.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 adicionada a %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 já está em %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 excluída de %2.</translation>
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
        <translation>Folha %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(sem dica)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: respostas</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>não foi possível desenhar as páginas</translation>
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
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Imprimir a lista de palavras</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Folha de exercícios</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vocabulário: as palavras e suas definições</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Completar palavras: lacunas e dicas, com respostas</translation>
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
        <translation>Visualizar…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>nenhuma lista de palavras aberta.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Não foi possível imprimir a folha.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Arquivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salvar a folha como PDF</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>A lista de palavras não pode ser lida: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Todas as palavras da lista</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Palavras sorteadas</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>As palavras que a turma mais errou</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Quantas:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Palavras para completar ou palavras sorteadas saem iguais com o mesmo número; ele é impresso no pé da folha.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Número da folha:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>As palavras selecionadas no editor: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>A folha de exercícios foi salva como %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Preparando as páginas…</translation>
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
        <translation>A lista não tem palavras para uma folha de exercícios.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Não estão na lista: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Nenhuma palavra está selecionada no editor.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>A turma ainda não errou nenhuma palavra desta lista.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Nenhuma palavra foi escolhida para a folha de exercícios.</translation>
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
        <translation>informe --translation ou --locale, não ambos</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>opção desconhecida &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>&quot;%1&quot; precisa de um valor; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>&quot;%1&quot; não é UTF-8 válido; esta ferramenta não consegue nomear esse arquivo (renomeie-o antes)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>comando desconhecido &quot;%1&quot;; veja hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória esgotada</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>não é possível gravar %1; nada foi importado</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 tem %2 registros; mais %3 dariam %4, e uma lista de palavras tem no máximo %5; nada foi importado</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>falha ao gravar em %1: %2; nada foi importado</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>falha ao gravar em %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 tem %2 registros; uma lista de palavras tem no máximo %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>registro %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 linha %2: %3; nada foi importado</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 tem %2 linhas; uma lista de palavras tem no máximo %3 registros; nada foi importado</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: nenhuma palavra para adicionar</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>não é possível compactar %1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>não compactado: %1 é longo demais para uma lista de palavras</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>não compactado: %1 talvez não seja uma lista de palavras; --force o compacta mesmo assim</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>o salvamento de %1 relatou um problema (acima)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>a palavra está em branco, então a importação recusaria a linha; não gravada</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>uma quebra de linha ou tabulação nele é gravada como espaço</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 inválido</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>nenhuma tabulação entre a palavra e sua definição</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>a palavra está vazia</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 não pode ser guardado em uma lista de palavras (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>a palavra &quot;%1&quot; tem %2 caracteres; cabem no máximo %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>a definição de &quot;%1&quot; tem %2 caracteres; cabem no máximo %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>a entidade &quot;&amp;%1;&quot; não está definida no documento, e nada de fora é lido</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>não é um documento kvtml: seu elemento raiz é &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>a entidade &quot;%1&quot; deveria ser lida de &quot;%2&quot;; nada de fora do documento é lido</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>nenhum identificador tem o idioma &quot;%1&quot; (os idiomas: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>nenhum identificador vem antes das entradas para dizer qual tradução é a palavra; indique-a com --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>o documento não tem entradas</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>nenhuma entrada tem uma tradução com id &quot;%1&quot; (os identificadores: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>registro %1: um caractere de controle nele é gravado como espaço</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>registro %1: suas quebras de linha, tabulações ou sequências de espaços voltam do kvtml como espaços simples</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>registro %1: a palavra está vazia; a importação do documento a ignora</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>a entrada sem id na linha %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>entrada %1 (linha %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 tem %2 bytes; um documento kvtml de mais de %3 MB não é lido; nada foi importado</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nada foi importado</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>ela não tem tradução com id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 ignoradas</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: nenhuma palavra para adicionar: %2; nada foi importado</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>registro %1: a marca %2 não é 0 (ativo) nem -1 (excluído); é lido como ativo</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 registros: uma lista de palavras tem no máximo %2, então o jogo não a abrirá</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>tipo desconhecido &quot;%1&quot;; use vocabulary ou puzzle</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nada foi importado</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>não compactado: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 aceita um número inteiro de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>informe só uma de --words, --random e --missed</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: 1 palavra adicionada como registro %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: %n palavra adicionada como registros %2 a %3</numerusform>
            <numerusform>%1: %n palavras adicionadas como registros %2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: 1 palavra adicionada como registro %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: %n palavra adicionada como registros %2 a %3; %4</numerusform>
            <numerusform>%1: %n palavras adicionadas como registros %2 a %3; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n registro antes, %2 depois; a lista como estava está em %3</numerusform>
            <numerusform>%1: %n registros antes, %2 depois; a lista como estava está em %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: %n entrada gravada de %2</numerusform>
            <numerusform>%1: %n entradas gravadas de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 ignoradas: %2 inativas, %n que não cabe</numerusform>
            <numerusform>%1 ignoradas: %2 inativas, %n que não cabem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n de %2 não cabe; nada foi importado (--skip-unfit adiciona as outras)</numerusform>
            <numerusform>%1: %n de %2 não cabem; nada foi importado (--skip-unfit adiciona as outras)</numerusform>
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
            <numerusform>fragmento final de %n byte: conta como registro %1</numerusform>
            <numerusform>fragmento final de %n bytes: conta como registro %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragmento final de %n byte: não é um registro; a próxima palavra adicionada o sobrescreve</numerusform>
            <numerusform>fragmento final de %n bytes: não é um registro; a próxima palavra adicionada o sobrescreve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n registro, %1 ativos, %2 excluídos</numerusform>
            <numerusform>%n registros, %1 ativos, %2 excluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>não é possível carregar o leitor de kvtml: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (uma lista feita com --language L ou --unicode aceita qualquer alfabeto e palavras de até %1 letras)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>a versão %1 do kvtml não é lida; só as versões 1.0 e 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>&quot;%1&quot; não é uma etiqueta de idioma (como de, pt-BR ou sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 é uma %2; --language e --unicode escolhem só o tipo de uma lista nova (hangman-words convert faz uma lista do outro tipo); nada foi importado</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 é uma %2: vira uma lista clássica, que não tem idioma; omita --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 já existe; convert grava uma lista nova e não altera nenhuma outra</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n palavra não cabe em uma %2; nada foi gravado</numerusform>
            <numerusform>%1: %n palavras não cabem em uma %2; nada foi gravado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n palavra de %2, como %3</numerusform>
            <numerusform>%1: %n palavras de %2, como %3</numerusform>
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
        <translation>uso: hangman-words COMANDO ARGUMENTOS

  list FILE          cada registro: número, ativo ou excluído, palavra, definição (separados por tabulações)
  export FILE        os registros ativos como linhas palavra&lt;TAB&gt;definição; um aviso para cada registro
                     que uma linha não consegue reproduzir exatamente (uma palavra vazia fica de fora)
  import [--language=L | --unicode] TEXT FILE
                     adiciona as linhas palavra&lt;TAB&gt;definição do arquivo UTF-8 TEXT à lista FILE,
                     criando-a; uma linha que não cabe interrompe a importação antes de gravar qualquer
                     coisa (linhas terminam em LF, CRLF ou CR)
                     Uma lista nova é clássica (Windows-1252, palavras de até 11 letras); com
                     --language L (uma etiqueta BCP 47: de, pt-BR), uma lista Unicode desse idioma
                     (qualquer alfabeto, palavras de até 20 letras), com --unicode uma sem idioma nomeado.
                     Uma lista que já tem palavras mantém o seu tipo
  convert [--language=L] LIST.DAT NEW.DAT
                     grava as palavras ativas de LIST.DAT na lista nova NEW.DAT do outro tipo: uma lista
                     clássica vira uma lista Unicode (do idioma L), uma lista Unicode uma clássica; uma
                     palavra que não cabe é nomeada, e então nada é gravado
  check FILE         relata um fragmento no fim, marcas diferentes de 0 e -1 e mais de 32767 registros
  compact [--force] FILE
                     remove os registros excluídos como o salvamento do jogo; a lista como estava vai
                     para DATABASE.BAK na pasta de trabalho; um arquivo em que check encontra problemas
                     fica intocado, a não ser com --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     adiciona as entradas ativas de um documento kvtml 2.0 (as coleções de palavras do
                     KDE): o texto da tradução N, ou da tradução com o idioma L (--locale de também aceita
                     de_AT quando nenhuma tradução é só de), por padrão a do primeiro identificador, como
                     palavra, seu comentário como definição; uma entrada que não cabe interrompe a
                     importação antes de gravar qualquer coisa, a não ser com --skip-unfit, que adiciona
                     as outras; cada uma dessas entradas é nomeada
                     Documentos kvtml 1.0 também são lidos. Uma lista nova é uma lista Unicode de L com
                     --locale L, senão uma clássica
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     grava os registros ativos como documento kvtml 2.0 com o título T (por padrão o nome
                     do arquivo da lista), seu único identificador com o idioma L (por padrão en)
                     A coleção de uma lista Unicode tem o idioma da lista, salvo com --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     grava uma folha de exercícios da lista em PDF no papel da localidade (Letter nas
                     Américas e nas Filipinas, senão A4), com o título T (por padrão o nome da lista sem
                     a extensão), cada página com uma linha para nome e data. KIND vocabulary (padrão):
                     uma tabela das palavras e suas definições, na ordem da lista; KIND puzzle: as
                     palavras em ordem embaralhada, como lacunas para escrever com as definições como
                     dicas, depois as respostas numeradas na mesma ordem. As palavras são todas as da
                     lista, ou com --words as indicadas (separadas por vírgulas, sem distinguir
                     maiúsculas; uma que falte na lista interrompe o comando), com --random N sorteadas,
                     com --missed as N que a turma mais errou (pela pontuação do jogo). Uma folha que
                     depende do acaso traz um número no pé: --seed com esse número faz a mesma folha de
                     novo. Uma escolha sem palavras interrompe o comando

Uma opção com valor é dada como --nome=VALOR ou --nome VALOR; &quot;--&quot; encerra as opções.

A saída é UTF-8; as listas clássicas guardam Windows-1252, as listas Unicode UTF-8. Código de saída: 0 feito, 1 falhou ou problemas
encontrados, 2 uso incorreto.

Copyright (C) 2026 Larkspur. Software livre sob a GNU General Public License, versão 3 ou posterior
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); SEM NENHUMA GARANTIA.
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

  LIST.DAT           jogar esta lista de palavras em vez da última jogada; o jogo se lembra dela
  --backups-in-data-folder
                     guardar os backups das listas salvas em ~/.local/share/Hangman em vez do
                     diretório de trabalho (é assim que o menu da área de trabalho inicia o jogo)
  --help             mostrar este texto
  --version          mostrar a versão
</translation>
    </message>
</context>
</TS>
