<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Application</name>
    <message>
        <source>Переполнение 16-битного целого: %1 вне диапазона -32768..32767</source>
        <translation>16-bit integer overflow: %1 is outside -32768..32767</translation>
    </message>
    <message>
        <source>Переполнение 16-битного целого: %1 %2 %3 = %4</source>
        <translation>16-bit integer overflow: %1 %2 %3 = %4</translation>
    </message>
    <message>
        <source>Ошибка, игра будет закрыта:
</source>
        <translation>Something went wrong, and the game will now close:
</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>рубашка</source>
        <translation>card back</translation>
    </message>
    <message>
        <source>Загрузка картинки…</source>
        <translation>Loading picture…</translation>
    </message>
    <message>
        <source>В</source>
        <comment>the jack&apos;s mark, drawn on its card: one or two letters</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <comment>the queen&apos;s mark, drawn on its card: one or two letters</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <comment>the king&apos;s mark, drawn on its card: one or two letters</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Т</source>
        <comment>the ace&apos;s mark, drawn on its card: one or two letters</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>ПРИЗ</source>
        <comment>the word on the picture that hides the prize, a short one</comment>
        <translation>PRIZE</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Валет</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Дама</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Король</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Туз</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>буби</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>крести</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A card&apos;s name as the player reads it: %1 is the rank (6..10, Jack, ...), %2 the suit.</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>FrmCard</name>
    <message>
        <source>Список карт</source>
        <translation>Your Cards</translation>
    </message>
    <message>
        <source>Это список ваших карт. Выберите одну карту для ставки и давайте начнем игру:</source>
        <translation>These are your cards. Pick one to stake, and let&apos;s play:</translation>
    </message>
    <message>
        <source>ваши карты</source>
        <translation>your cards</translation>
    </message>
    <message>
        <source>картинка выбранной карты</source>
        <translation>picture of the selected card</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Выбрана карта: %1.</source>
        <extracomment>Said to a screen reader as Space keeps or makes the choice of a card to stake.</extracomment>
        <translation>Card chosen: %1.</translation>
    </message>
</context>
<context>
    <name>FrmGame</name>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>покрывало над ставкой компьютера</source>
        <translation>cover over the computer&apos;s stake</translation>
    </message>
    <message>
        <source>ставка компьютера</source>
        <translation>computer&apos;s stake</translation>
    </message>
    <message>
        <source>Внимание. Если игровой баланс будет равен 12, то Вы выиграете карту, которую поставил компьютер на кон, а если же он будет равен -6, то вы проиграете карту, которую поставили. За каждую вашу победу к игровому балансу прибавляется 2, а за каждое поражение отнимается 1.</source>
        <translation>Note: when the game balance reaches 12, you win the card the computer has staked, but if it falls to −6, you lose the card you staked. Every hand you win adds 2 to the balance, and every hand you lose takes 1 away.</translation>
    </message>
    <message>
        <source>Еще</source>
        <translation>Hit</translation>
    </message>
    <message>
        <source>Хватит</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Компьютер поставил %1</source>
        <translation>Computer&apos;s stake: %1</translation>
    </message>
</context>
<context>
    <name>FrmLose</name>
    <message>
        <source>Поражение</source>
        <translation>Defeat</translation>
    </message>
    <message>
        <source>Поражение. Вы проиграли </source>
        <translation>Defeat. You lost </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmOutcome</name>
    <message>
        <source>карта</source>
        <translation>card</translation>
    </message>
</context>
<context>
    <name>FrmReg</name>
    <message>
        <source>Регистрация</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Выберите имя игрока или введите новое имя:</source>
        <translation>Pick your player name or type a new one:</translation>
    </message>
    <message>
        <source>Зарегистрированные игроки:</source>
        <translation>Registered players:</translation>
    </message>
    <message>
        <source>имя игрока</source>
        <translation>player name</translation>
    </message>
    <message>
        <source>Начать игру</source>
        <translation>Start Game</translation>
    </message>
</context>
<context>
    <name>FrmRules</name>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FrmUnload</name>
    <message>
        <source>рамка: %1</source>
        <translation>frame: %1</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Спасибо за то, что провели время в Morvast. Свои пожелания и рекомендации Вы можете высказать на нашем сайте, там же Вы можете скачать новую версию игры, а также изучить полные правила:</source>
        <translation>Thank you for spending your time with Morvast. Tell us what you think and what you&apos;d like to see on our website, where you can also download the latest version of the game and read the full rules:</translation>
    </message>
    <message>
        <source>Надоело играть, хотите зарабатывать деньги? Тогда зайдите на наш сайт, и вы узнаете о самых прогрессивных формах работы в Internet. Это доступно каждому!</source>
        <translation>Tired of playing and want to make some money? Then visit our website and learn about the most progressive ways of working on the Internet. Anyone can do it!</translation>
    </message>
    <message>
        <source>Хотите найти в Internet информацию, MP3, Crack, рефераты, тогда зайдите на наш сайт и вы получите лучшие возможности поиска в сети Internet</source>
        <translation>Looking for information, MP3s, cracks or essays on the Internet? Then visit our website for the best ways to search the Web.</translation>
    </message>
    <message>
        <source>сайт игры</source>
        <translation>the game&apos;s website</translation>
    </message>
    <message>
        <source>сайт о работе в интернете</source>
        <translation>website about working online</translation>
    </message>
    <message>
        <source>поисковый сайт</source>
        <translation>search website</translation>
    </message>
</context>
<context>
    <name>FrmVins</name>
    <message>
        <source>Победа</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Поздравляю! Вы выиграли</source>
        <translation>Congratulations! You won</translation>
    </message>
    <message>
        <source>Ура</source>
        <translation>Hooray!</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Попробовать снова</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>%1 не получен (сайт ответил ошибкой %2)</source>
        <translation>%1 could not be loaded (the site answered with error %2)</translation>
    </message>
    <message>
        <source>%1 не получен (сайт прислал вместо него страницу)</source>
        <translation>%1 could not be loaded (the site sent a page in its place)</translation>
    </message>
    <message>
        <source>%1 не получен (нет связи с сайтом)</source>
        <translation>%1 could not be loaded (no connection to the site)</translation>
    </message>
    <message>
        <source>%1 не получен</source>
        <translation>%1 could not be loaded</translation>
    </message>
    <message>
        <source>Игру не удалось загрузить: %1.</source>
        <translation>The game could not be loaded: %1.</translation>
    </message>
    <message>
        <source>скрипты страницы не запустились</source>
        <translation>the page&apos;s scripts did not start</translation>
    </message>
    <message>
        <source>Коллекция игрока:</source>
        <translation>Player&apos;s collection:</translation>
    </message>
    <message>
        <source>Скачать файл игрока</source>
        <translation>Download player file</translation>
    </message>
    <message>
        <source>Загрузить файл игрока…</source>
        <translation>Open player file…</translation>
    </message>
    <message>
        <source>Выйти из игры</source>
        <translation>Leave the game</translation>
    </message>
    <message>
        <source>На весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Загрузка игры…</source>
        <translation>Loading the game…</translation>
    </message>
    <message>
        <source>Для игры нужен JavaScript: включите его в браузере.</source>
        <translation>The game needs JavaScript: please turn it on in your browser.</translation>
    </message>
    <message>
        <source>Поверните телефон горизонтально: так игра поместится на экране целиком.</source>
        <translation>Turn your phone sideways so that the whole game fits on the screen.</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Двадцать одно против компьютера, где ставки — сами карты.</source>
        <translation>Twenty-one against the computer, where the stakes are the cards themselves.</translation>
    </message>
    <message>
        <source>Язык игры</source>
        <translation>Game language</translation>
    </message>
    <message>
        <source>хранилище браузера не ответило за %1 с</source>
        <translation>the browser&apos;s storage did not answer within %1 s</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл игрока «%1»: %2.</source>
        <translation>Could not read the player file “%1”: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: он слишком велик для файла игрока.</source>
        <translation>The file “%1” was not loaded: it is too large to be a player file.</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: коллекция оставлена как была.</source>
        <translation>The file “%1” was not loaded: the collection has been left as it was.</translation>
    </message>
    <message>
        <source>Файл «%1» принят, коллекция записывается в хранилище браузера…</source>
        <translation>The file “%1” has been accepted; the collection is being written to the browser&apos;s storage…</translation>
    </message>
    <message>
        <source>Файл «%1» принят, но хранилище браузера его пока не записало (%2). Игра попробует снова и скажет, когда запишет; не закрывайте страницу.</source>
        <translation>The file “%1” has been accepted, but the browser&apos;s storage has not written it yet (%2). The game will try again and tell you when it is written; please keep this page open.</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: %2.</source>
        <translation>The file “%1” was not loaded: %2.</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <source>Скачайте файл игрока, чтобы хранить его копию, или установите игру как приложение.</source>
        <translation>Download the player file to keep a copy of it, or install the game as an app.</translation>
    </message>
    <message>
        <source>Коллекции игроков хранятся в этом браузере, на этом устройстве.</source>
        <translation>Players&apos; collections are kept in this browser, on this device.</translation>
    </message>
    <message>
        <source>Safari может стереть</source>
        <translation>Safari may erase</translation>
    </message>
    <message>
        <source>Safari может стереть их, когда на диске мало места, и после недели без посещения этой страницы.</source>
        <translation>Safari may erase them when the disk is low on space, and after a week without a visit to this page.</translation>
    </message>
    <message>
        <source>Для этого в Safari нажмите «Поделиться», затем «На экран «Домой»».</source>
        <translation>To install it in Safari, tap “Share”, then “Add to Home Screen”.</translation>
    </message>
    <message>
        <source>Хранятся надёжно</source>
        <translation>Kept safely</translation>
    </message>
    <message>
        <source>Браузер обещал не стирать их, даже когда на диске мало места.</source>
        <translation>The browser has promised not to erase them, even when the disk is low on space.</translation>
    </message>
    <message>
        <source>Браузер может стереть</source>
        <translation>Browser may erase</translation>
    </message>
    <message>
        <source>Браузер может стереть их, когда на диске мало места.</source>
        <translation>The browser may erase them when the disk is low on space.</translation>
    </message>
    <message>
        <source>Игру не удалось загрузить: %1</source>
        <translation>The game could not be loaded: %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать коллекции игроков из хранилища браузера (%1). Игра не запущена, чтобы ничего не потерять.</source>
        <translation>Could not read the players&apos; collections from the browser&apos;s storage (%1). The game has not started, so that nothing is lost.</translation>
    </message>
    <message>
        <source>Игра окончена. Спасибо за игру!</source>
        <translation>The game is over. Thanks for playing!</translation>
    </message>
    <message>
        <source>Подготовка игры…</source>
        <translation>Preparing the game…</translation>
    </message>
    <message>
        <source>Загрузка и подготовка игры…</source>
        <translation>Loading and preparing the game…</translation>
    </message>
    <message>
        <source>qtloader.js не загрузчик игры</source>
        <translation>qtloader.js is not the game&apos;s loader</translation>
    </message>
    <message>
        <source>Игра закрыта из-за ошибки, о которой она сообщила.</source>
        <translation>The game has closed because of the error it reported.</translation>
    </message>
    <message>
        <source>Игра прервалась из-за ошибки: %1.</source>
        <translation>The game stopped because of an error: %1.</translation>
    </message>
    <message>
        <source>Игра прервалась из-за ошибки.</source>
        <translation>The game stopped because of an error.</translation>
    </message>
    <message>
        <source>Этот браузер не может запустить игру: нужны WebAssembly и WebGL.</source>
        <translation>This browser cannot run the game: it needs WebAssembly and WebGL.</translation>
    </message>
    <message>
        <source>Morvast уже открыт в другой вкладке этого браузера. Играйте там: две вкладки сразу стёрли бы друг у друга новых игроков. Закройте ту вкладку, чтобы играть здесь.</source>
        <translation>Morvast is already open in another tab of this browser. Play there: two tabs at once would erase each other&apos;s new players. Close that tab to play here.</translation>
    </message>
    <message>
        <source>Браузер не дал этой вкладке занять хранилище коллекций (%1). Без этого две вкладки могли бы стереть друг у друга новых игроков, поэтому игра не запущена.</source>
        <translation>The browser did not let this tab take the collections&apos; storage (%1). Without it, two tabs could erase each other&apos;s new players, so the game has not started.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт игре узнать, открыта ли она в другой вкладке. Играйте только в одной вкладке: две вкладки сразу стёрли бы друг у друга новых игроков.</source>
        <translation>This browser does not let the game know whether it is open in another tab. Play in one tab only: two tabs at once would erase each other&apos;s new players.</translation>
    </message>
    <message>
        <source>сайт ответил ошибкой %1</source>
        <translation>the site answered with error %1</translation>
    </message>
    <message>
        <source>с сайта пришли картинки другой версии игры. Если так и останется, откройте игру заново</source>
        <translation>the site sent the pictures of another version of the game. If this goes on, open the game again</translation>
    </message>
    <message>
        <source>нет связи с сайтом</source>
        <translation>no connection to the site</translation>
    </message>
    <message>
        <source>Картинки карт ещё не загружены: %1. Новая попытка через %2 с.</source>
        <translation>The card pictures have not loaded yet: %1. Trying again in %2 s.</translation>
    </message>
    <message>
        <source>Не удалось записать коллекции в хранилище браузера (%1): последнее сохранение пока не сохранено, игра попробует снова. Не закрывайте страницу; скачайте файл игрока, чтобы сохранить копию.</source>
        <translation>Could not write the collections to the browser&apos;s storage (%1): the last save is not stored yet, and the game will try again. Please keep this page open, and download the player file to keep a copy.</translation>
    </message>
    <message>
        <source>Коллекции записаны в хранилище браузера: последнее сохранение сохранено.</source>
        <translation>The collections have been written to the browser&apos;s storage: the last save is stored.</translation>
    </message>
    <message>
        <source>Запуск новой версии игры…</source>
        <translation>Starting the new version of the game…</translation>
    </message>
    <message>
        <source>Готова новая версия игры. Она запустится, когда вы откроете игру в следующий раз.</source>
        <translation>A new version of the game is ready. It will start the next time you open the game.</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Браузер не дал запомнить выбранный язык (%1).</source>
        <translation>The browser would not keep the language you chose (%1).</translation>
    </message>
    <message>
        <source>Игра заговорит на этом языке со следующего запуска, а эта партия идёт как шла.</source>
        <translation>The game will speak this language from its next start; this match goes on as it is.</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Очко против компьютера на карты из вашей коллекции. Правила игры: F1.</source>
        <translation>Twenty-one against the computer, played for the cards themselves. The rules: F1.</translation>
    </message>
    <message>
        <source>Правила игры: F1 или «Правила» в строке вверху.</source>
        <translation>The rules of the game: F1, or “Rules” in the bar at the top.</translation>
    </message>
    <message>
        <source>Игра начнётся заново, когда последнее сохранение будет записано в хранилище браузера: пока оно есть только в памяти игры. Чтобы не потерять его, скачайте файл игрока.</source>
        <translation>The game will start again once the last save is written to the browser’s storage: for now it is only in the game’s memory. To keep it safe, download the player file.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Игра ещё не готова принять файл.</source>
        <translation>The game is not ready to take a file yet.</translation>
    </message>
</context>
<context>
    <name>Registration</name>
    <message>
        <source>Введите имя игрока или выберите его из списка</source>
        <translation>Type a player name or pick one from the list.</translation>
    </message>
    <message>
        <source>Имя игрока не может быть пустым.</source>
        <translation>A player name cannot be empty.</translation>
    </message>
    <message>
        <source>Имя игрока слишком длинное: не больше %1 символов.</source>
        <translation>The player name is too long: it can have at most %1 characters.</translation>
    </message>
    <message>
        <source>Имя игрока не может содержать символы «/» и «\».</source>
        <translation>A player name cannot contain “/” or “\”.</translation>
    </message>
    <message>
        <source>Имя игрока не может содержать управляющие символы.</source>
        <translation>A player name cannot contain control characters.</translation>
    </message>
    <message>
        <source>Имя игрока не может состоять из одних точек «.» и «..».</source>
        <translation>A player name cannot be just “.” or “..”.</translation>
    </message>
    <message numerus="yes">
        <source>Имя игрока слишком длинное для имени файла: сократите его на %n символ(ов).</source>
        <translation>
            <numerusform>The player name is too long for a file name: shorten it by %n character.</numerusform>
            <numerusform>The player name is too long for a file name: shorten it by %n characters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Имя игрока не может содержать символы : * ? &quot; &lt; &gt; |.</source>
        <translation>A player name cannot contain a colon (:) or any of * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Имя «%1» нельзя использовать: оно зарезервировано в Windows. Выберите другое.</source>
        <translation>The name “%1” cannot be used because Windows reserves it. Please choose another.</translation>
    </message>
    <message>
        <source>Файл для имени «%1» уже существует (%2): такой игрок уже есть. Выберите его из списка или введите другое имя.</source>
        <translation>A file for the name “%1” already exists (%2), so this player is already registered. Pick them from the list or type another name.</translation>
    </message>
    <message>
        <source>Выберите имя игрока или введите свое</source>
        <translation>Pick a player or type your name</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Количество очков: </source>
        <translation>Points: </translation>
    </message>
    <message>
        <source>Количество побед: </source>
        <translation>Hands won: </translation>
    </message>
    <message>
        <source>Игровой баланс: </source>
        <translation>Game balance: </translation>
    </message>
    <message>
        <source> - Перебор!</source>
        <translation> – Bust!</translation>
    </message>
    <message>
        <source>. Два туза - это победа</source>
        <translation>. Two aces win</translation>
    </message>
    <message>
        <source>.     5 карт - это победа!</source>
        <translation>.     5 cards win!</translation>
    </message>
    <message>
        <source>. Ничья!</source>
        <translation>. It&apos;s a tie!</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the cards a screen reader names in one sentence.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Вам: %1.</source>
        <extracomment>Said to a screen reader: the cards just dealt to the player (%1, a list).</extracomment>
        <translation>You: %1.</translation>
    </message>
    <message>
        <source>Компьютеру: %1.</source>
        <extracomment>Said to a screen reader: the cards just dealt to the computer, a covered one as the back.</extracomment>
        <translation>Computer: %1.</translation>
    </message>
    <message>
        <source>Открыты карты компьютера: %1.</source>
        <extracomment>Said to a screen reader: the computer&apos;s two covered cards, now turned face up.</extracomment>
        <translation>The computer turns its cards over: %1.</translation>
    </message>
    <message>
        <source>Два туза: руку выиграли вы.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>Two aces: you win the hand.</translation>
    </message>
    <message>
        <source>Два туза у компьютера: руку выиграл компьютер.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>The computer has two aces: the computer wins the hand.</translation>
    </message>
    <message>
        <source>Перебор: руку выиграл компьютер.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>Bust: the computer wins the hand.</translation>
    </message>
    <message>
        <source>5 карт: руку выиграли вы.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>Five cards: you win the hand.</translation>
    </message>
    <message>
        <source>У компьютера перебор: руку выиграли вы.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>The computer is bust: you win the hand.</translation>
    </message>
    <message>
        <source>5 карт у компьютера: руку выиграл компьютер.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>The computer has five cards: the computer wins the hand.</translation>
    </message>
    <message>
        <source>Руку выиграли вы.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>You win the hand.</translation>
    </message>
    <message>
        <source>Руку выиграл компьютер.</source>
        <extracomment>Said to a screen reader as a hand ends.</extracomment>
        <translation>The computer wins the hand.</translation>
    </message>
    <message>
        <source>Ничья.</source>
        <extracomment>Said to a screen reader as a hand ends: neither side wins it.</extracomment>
        <translation>It&apos;s a tie.</translation>
    </message>
    <message>
        <source>Ваши очки: %1.</source>
        <extracomment>Said to a screen reader: the player&apos;s total.</extracomment>
        <translation>Your points: %1.</translation>
    </message>
    <message>
        <source>Очки компьютера: %1.</source>
        <extracomment>Said to a screen reader: the computer&apos;s total, once its cards are face up.</extracomment>
        <translation>The computer&apos;s points: %1.</translation>
    </message>
    <message>
        <source>Игровой баланс: %1.</source>
        <extracomment>Said to a screen reader after each hand: the balance, as its label shows it.</extracomment>
        <translation>Game balance: %1.</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>на экране выхода Enter нажимает «Выход», Tab проходит по трём адресам, Ctrl+C копирует адрес в фокусе.</source>
        <translation>on the exit screen Enter presses “Exit”, Tab walks through its three addresses, and Ctrl+C copies the one in focus.</translation>
    </message>
    <message>
        <source>Карты и очки</source>
        <translation>The cards and their points</translation>
    </message>
    <message>
        <source>В колоде 36 карт: от шестёрки до туза в каждой из четырёх мастей (бубны, крести, пики, черви).</source>
        <translation>The deck has 36 cards: six to ace in each of four suits (diamonds, clubs, spades, hearts).</translation>
    </message>
    <message>
        <source>Шестёрка, семёрка, восьмёрка, девятка и десятка стоят столько очков, сколько на них написано. Валет стоит 2 очка, дама 3, король 4, туз 11. Картинки здесь стоят меньше, чем в других играх в двадцать одно.</source>
        <translation>A six, seven, eight, nine or ten counts its number. A jack counts 2, a queen 3, a king 4 and an ace 11. The picture cards count less here than in other games of twenty-one.</translation>
    </message>
    <message>
        <source>Раздача</source>
        <translation>A hand</translation>
    </message>
    <message>
        <source>«Сдача» раздаёт по две карты: вам открытыми, компьютеру рубашкой вверх. Каждая раздача идёт из полной колоды: карты прошлых раздач возвращаются в неё.</source>
        <translation>“Deal” gives each side two cards: yours face up, the computer’s face down. Every hand is dealt from a full deck: the cards of earlier hands go back into it.</translation>
    </message>
    <message>
        <source>«Еще» даёт вам ещё одну карту, всего не больше трёх (пять карт на руке). «Хватит» передаёт ход компьютеру: он открывает свои карты и берёт новые, пока у него меньше 18 очков, тоже не больше трёх.</source>
        <translation>“Hit” gives you one more card, three at most (five cards in your hand). “Stand” passes the turn to the computer: it turns its cards face up and draws while it has less than 18, three cards at most too.</translation>
    </message>
    <message>
        <source>Раздача кончается так:</source>
        <translation>A hand ends like this:</translation>
    </message>
    <message>
        <source>Два туза в первых двух картах — победа. Если они у обоих, побеждаете вы.</source>
        <translation>Two aces as the first two cards win. If both sides have them, you win.</translation>
    </message>
    <message>
        <source>Больше 21 очка — перебор: эта сторона сразу проигрывает. Ваш перебор кончает раздачу до хода компьютера.</source>
        <translation>Over 21 is a bust: that side loses at once. Your bust ends the hand before the computer draws.</translation>
    </message>
    <message>
        <source>Пять карт, и в них не больше 21 очка, — победа, что бы ни было у другой стороны.</source>
        <translation>Five cards that are not over 21 win, whatever the other side holds.</translation>
    </message>
    <message>
        <source>Иначе побеждает тот, у кого больше очков. Поровну — ничья, она не засчитывается никому.</source>
        <translation>Otherwise the higher total wins. Equal totals are a tie, which counts for nobody.</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>A match</translation>
    </message>
    <message>
        <source>Партия идёт на две карты. На экране ставки вы выбираете свою карту и нажимаете «Вперед»; компьютер ставит одну из своих карт наугад. Стол называет её («Компьютер поставил …») и кладёт её картинку справа, под заслонку.</source>
        <translation>A match is played for two cards. On the stake screen you choose one of your cards and press “Play”; the computer stakes one of its own at random. The table names it (“Computer’s stake: …”) and lays its picture at the right, under a cover.</translation>
    </message>
    <message>
        <source>Каждая раздача, которую выиграли вы, прибавляет к игровому балансу 2, каждая, которую выиграл компьютер, отнимает 1; ничья баланс не меняет. Пока баланс выше нуля, каждое его очко сдвигает заслонку дальше с картинки; при 12 картинка открыта вся.</source>
        <translation>Each hand you win adds 2 to the game balance, each hand the computer wins takes 1 away; a tie leaves it as it is. While the balance is above 0, each of its points slides the cover further off the picture; at 12 the picture lies open.</translation>
    </message>
    <message>
        <source>При балансе 12 и больше вы выигрываете карту компьютера, при −6 и меньше проигрываете свою. Экран итога говорит, какую, и коллекция сразу сохраняется.</source>
        <translation>At a balance of 12 or more you win the computer’s card, at −6 or less you lose yours. The outcome screen says which, and the collection is saved at once.</translation>
    </message>
    <message>
        <source>Если закрыть игру посреди партии, партия пропадает: ни одна карта не переходит, и коллекция остаётся такой, какой была до неё.</source>
        <translation>Closing the game in the middle of a match abandons it: no card moves, and the collection stays as it was before the match.</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>The game</translation>
    </message>
    <message>
        <source>У нового игрока четыре шестёрки, остальные 32 карты у компьютера. Выиграйте все 36, и игра выиграна: экран ставки скажет об этом и больше партий не предложит. Проиграв последнюю карту, вы начинаете заново новым игроком.</source>
        <translation>A new player owns the four sixes, the computer the other 32 cards. Win all 36 and the game is won: the stake screen says so and offers no more matches. Lose your last card and you start again as a new player.</translation>
    </message>
    <message>
        <source>На экране регистрации введите новое имя или выберите зарегистрированного игрока из списка и нажмите «Начать игру». Коллекция каждого игрока хранится под его именем.</source>
        <translation>On the registration screen, type a new name or choose a registered player from the list, and press “Start Game”. Each player’s collection is kept under their name.</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Вся игра проходит без мыши.</source>
        <translation>The whole game can be played without a mouse.</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>имя набирается с клавиатуры; с подсказки Вниз или Page Down даёт первого зарегистрированного игрока и каждого следующего, Вверх или Page Up предыдущего; Alt+Вниз или F4 открывает список; Enter нажимает «Начать игру».</source>
        <translation>type a new name; from the prompt, Down or Page Down gives the first registered player and each next one, Up or Page Up the one before; Alt+Down or F4 opens the list; Enter presses “Start Game”.</translation>
    </message>
    <message>
        <source>Экран ставки</source>
        <translation>Stake screen</translation>
    </message>
    <message>
        <source>Вверх и Вниз выбирают карту (первое нажатие выбирает карту, которая видна), Home и End первую и последнюю, Пробел текущую; Tab, затем Enter нажимает «Вперед».</source>
        <translation>Up and Down choose the card (the first press chooses the card in view), Home and End the first and the last, Space the current one; Tab, then Enter, presses “Play”.</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>фокус на кнопке, которую пора нажать: Enter или Пробел нажимает «Сдача», потом «Еще»; Tab переходит к «Хватит».</source>
        <translation>the button to press has the focus: Enter or Space presses “Deal”, then “Hit”; Tab moves to “Stand”.</translation>
    </message>
    <message>
        <source>Экраны итога</source>
        <translation>Outcome screens</translation>
    </message>
    <message>
        <source>Enter нажимает единственную кнопку.</source>
        <translation>Enter presses the one button.</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Enter отвечает OK.</source>
        <translation>Enter answers OK.</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Leaving</translation>
    </message>
    <message>
        <source>«Выйти из игры» в строке страницы вверху (Alt+F4 закрыл бы браузер); %1</source>
        <translation>“Leave the game” in the page’s bar at the top (Alt+F4 would close the browser); %1</translation>
    </message>
    <message>
        <source>Alt+F4 закрывает главное окно; %1</source>
        <translation>Alt+F4 closes the main window; %1</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>F1 на любом экране или «Правила» в строке страницы вверху открывает эти правила;</source>
        <translation>F1 on any screen, or “Rules” in the page’s bar at the top, opens these rules;</translation>
    </message>
    <message>
        <source>F1 на любом экране открывает эти правила;</source>
        <translation>F1 on any screen opens these rules;</translation>
    </message>
    <message>
        <source>стрелки, Page Up и Page Down листают их; Escape, Enter или «Закрыть» закрывает, и игра идёт дальше с того же места.</source>
        <translation>the arrows, Page Up and Page Down scroll them; Escape, Enter or “Close” closes them, and the game goes on where it was.</translation>
    </message>
    <message>
        <source>Телефон и планшет</source>
        <translation>Phone and tablet</translation>
    </message>
    <message>
        <source>касание нажимает кнопку и выбирает карту или имя; движение пальцем листает список карт и эти правила.</source>
        <translation>a tap presses a button or picks a card or a name; a swipe scrolls the list of cards and these rules.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>файл или папка не найдены</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>превышен допустимый размер файла</source>
        <translation>file size limit exceeded</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>по этому пути находится папка</source>
        <translation>there is a folder at this path</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл с таким именем уже существует</source>
        <translation>a file with this name already exists</translation>
    </message>
    <message>
        <source>системная ошибка %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>Не удалось создать папку для сохранений «%1»: %2.</source>
        <translation>Could not create the save folder “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл игрока «%1» (%2): %3.</source>
        <translation>Could not read the player file for “%1” (%2): %3.</translation>
    </message>
    <message>
        <source>в нём нет коллекции карт</source>
        <translation>it holds no card collection</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>имя игрока должно содержать от 1 до %1 символов</source>
        <translation>a player name must have 1 to %1 characters</translation>
    </message>
    <message>
        <source>заголовок не соответствует содержимому</source>
        <translation>its header does not match its contents</translation>
    </message>
    <message>
        <source>содержимое повреждено</source>
        <translation>its contents are damaged</translation>
    </message>
    <message>
        <source>Файл игрока «%1» (%2) не удалось прочитать: %3. Файл оставлен без изменений.</source>
        <translation>The player file for “%1” (%2) could not be read: %3. The file has been left as it was.</translation>
    </message>
    <message>
        <source>Не удалось сохранить игрока «%1» в файл %2: %3.</source>
        <translation>Could not save player “%1” to the file %2: %3.</translation>
    </message>
    <message>
        <source>Не удалось сохранить игрока «%1»: имя должно содержать от 1 до %2 символов.</source>
        <translation>Could not save player “%1”: a name must have 1 to %2 characters.</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>У Вас больше нет карт для ставки. Создайте нового игрока и начните игру заново</source>
        <translation>You have no cards left to stake. Create a new player and start the game again.</translation>
    </message>
    <message>
        <source>Вы выиграли все карты у компьютера, ему больше нечего поставить! Поздравляю, вы прошли игру.</source>
        <translation>You have won all of the computer&apos;s cards, and it has nothing left to stake! Congratulations, you have beaten the game.</translation>
    </message>
    <message>
        <source>Выберите пожалуйста карту для ставки</source>
        <translation>Please pick a card to stake.</translation>
    </message>
    <message>
        <source>Поздравляю! Вы выиграли %1. Теперь это ваша карта.</source>
        <translation>Congratulations! You won the %1. It&apos;s your card now.</translation>
    </message>
    <message>
        <source>Поражение. Вы проиграли %1. Теперь это карта компьютера</source>
        <translation>Defeat. You lost the %1. It belongs to the computer now.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Файл «%1» не загружен: %2</source>
        <translation>The file “%1” was not loaded: %2</translation>
    </message>
    <message>
        <source>файл игрока называется именем игрока с окончанием «.sav».</source>
        <translation>a player file is named after its player, with “.sav” at the end.</translation>
    </message>
    <message>
        <source>он слишком велик для файла игрока.</source>
        <translation>it is too large to be a player file.</translation>
    </message>
    <message>
        <source>Файл «%1» — это файл игрока «%2»: браузер изменил его имя при скачивании. </source>
        <translation>The file “%1” is the player file of “%2”: the browser renamed it when it was downloaded. </translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: игрок «%2» сейчас в игре, его коллекцию нельзя заменить.</source>
        <translation>The file “%1” was not loaded: “%2” is playing right now, so their collection cannot be replaced.</translation>
    </message>
    <message>
        <source>Игрок «%1» уже есть. Заменить его коллекцию коллекцией из файла «%2»?</source>
        <translation>Player “%1” already exists. Replace their collection with the one in “%2”?</translation>
    </message>
    <message>
        <source>Коллекция игрока «%1» загружена. Он появится в списке игроков после перезагрузки страницы.</source>
        <translation>The collection of “%1” has been loaded. The player will appear in the list once the page is reloaded.</translation>
    </message>
</context>
</TS>
