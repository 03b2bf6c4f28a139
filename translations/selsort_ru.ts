<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Random</source>
        <translation>Случайный</translation>
    </message>
    <message>
        <source>Already sorted</source>
        <translation>Уже упорядочен</translation>
    </message>
    <message>
        <source>In reverse order</source>
        <translation>В обратном порядке</translation>
    </message>
    <message>
        <source>All equal</source>
        <translation>Все равны</translation>
    </message>
    <message>
        <source>A single exchange</source>
        <translation>Один обмен</translation>
    </message>
    <message>
        <source>The most exchanges</source>
        <translation>Больше всего обменов</translation>
    </message>
    <message>
        <source>Choose the array</source>
        <translation>Выбор массива</translation>
    </message>
    <message>
        <source>&amp;Example:</source>
        <translation>&amp;Пример:</translation>
    </message>
    <message>
        <source>Deal at &amp;random, as the program does</source>
        <translation>&amp;Случайные значения, как в программе</translation>
    </message>
    <message>
        <source>Deal &amp;these values:</source>
        <translation>&amp;Эти значения:</translation>
    </message>
    <message>
        <source>The choice applies from the next Start or Auto.</source>
        <translation>Выбор действует со следующего нажатия Start или Auto.</translation>
    </message>
    <message>
        <source>Each run deals five new values from 2 to 5.</source>
        <translation>Каждый прогон задаёт пять новых значений от 2 до 5.</translation>
    </message>
    <message>
        <source>The sort makes %1; the run takes %2.</source>
        <translation>Сортировка делает %1; прогон занимает %2.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>No clipboard on this display.</source>
        <translation>На этом дисплее нет буфера обмена.</translation>
    </message>
    <message>
        <source>The display server did not take the text.</source>
        <translation>Дисплейный сервер не принял текст.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>it takes five whole numbers from 2 to 5 separated by commas, such as 5,4,3,2,2</source>
        <translation>нужны пять целых чисел от 2 до 5 через запятую, например 5,4,3,2,2</translation>
    </message>
    <message>
        <source>--array is empty: %1</source>
        <translation>значение --array пусто: %1</translation>
    </message>
    <message>
        <source>--array &quot;%1&quot; does not have five values: %2</source>
        <translation>в --array «%1» не пять значений: %2</translation>
    </message>
    <message>
        <source>--array &quot;%1&quot; has a value that is not a whole number: %2</source>
        <translation>в --array «%1» есть значение, не являющееся целым числом: %2</translation>
    </message>
    <message>
        <source>--array &quot;%1&quot; has a value outside 2 to 5: %2</source>
        <translation>в --array «%1» есть значение вне диапазона от 2 до 5: %2</translation>
    </message>
    <message>
        <source>Animates a short Pascal program that sorts five numbers by simplified selection sort, statement by statement. Press F1 in the window for every key.</source>
        <translation>Пошагово, оператор за оператором, показывает короткую программу на Паскале, которая сортирует пять чисел упрощённой сортировкой выбором. Все клавиши — по F1 в окне программы.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Deal these five values (each 2 to 5, separated by commas) in every run.</source>
        <translation>Задавать в каждом прогоне эти пять значений (каждое от 2 до 5, через запятую).</translation>
    </message>
    <message>
        <source>Deal the random arrays from seed N (0 to 4294967295), the same ones every time.</source>
        <translation>Получать случайные массивы из начального значения N (от 0 до 4294967295), каждый раз одни и те же.</translation>
    </message>
    <message>
        <source>Step automatically every MS milliseconds (100 to 10000; 1000 by default).</source>
        <translation>Автоматически делать шаг каждые MS миллисекунд (от 100 до 10000; по умолчанию 1000).</translation>
    </message>
    <message>
        <source>Write the trace table of one whole run as CSV to standard output, with no window.</source>
        <translation>Записать таблицу трассировки одного полного прогона в формате CSV на стандартный вывод, без окна.</translation>
    </message>
    <message>
        <source>Write a worksheet of one whole run (the listing, the array and an empty trace table) to the PDF file FILE, with no window.</source>
        <translation>Записать рабочий лист одного полного прогона (листинг, массив и пустую таблицу трассировки) в PDF-файл FILE, без окна.</translation>
    </message>
    <message>
        <source>With --worksheet: add a page with the table filled in.</source>
        <translation>Вместе с --worksheet: добавить страницу с заполненной таблицей.</translation>
    </message>
    <message>
        <source>Show our own texts in Russian (ru) or English (en); by default they follow the locale.</source>
        <translation>Показывать тексты программы на русском (ru) или английском (en); по умолчанию язык берётся из локали.</translation>
    </message>
    <message>
        <source>See selsort --help for the options.</source>
        <translation>Параметры: selsort --help.</translation>
    </message>
    <message>
        <source>Usage: selsort [options]</source>
        <translation>Использование: selsort [параметры]</translation>
    </message>
    <message>
        <source>only options are taken, but &quot;%1&quot; was given. See selsort --help for the options.</source>
        <translation>принимаются только параметры, а указано «%1». Параметры: selsort --help.</translation>
    </message>
    <message>
        <source>--lang &quot;%1&quot; is not valid: it takes ru or en</source>
        <translation>недопустимое значение --lang «%1»: нужно ru или en</translation>
    </message>
    <message>
        <source>--seed &quot;%1&quot; is not valid: it takes a whole number from 0 to 4294967295</source>
        <translation>недопустимое значение --seed «%1»: нужно целое число от 0 до 4294967295</translation>
    </message>
    <message>
        <source>--interval &quot;%1&quot; is not valid: it takes a number of milliseconds from 100 to 10000</source>
        <translation>недопустимое значение --interval «%1»: нужно число миллисекунд от 100 до 10000</translation>
    </message>
    <message>
        <source>--answers goes with --worksheet FILE</source>
        <translation>--answers указывается вместе с --worksheet FILE</translation>
    </message>
    <message>
        <source>--trace and --worksheet each run on their own: give one of them</source>
        <translation>--trace и --worksheet работают по отдельности: укажите один из них</translation>
    </message>
    <message>
        <source>%1 runs one array: give --array or --seed, not both</source>
        <translation>%1 выполняет один массив: укажите --array или --seed, но не оба</translation>
    </message>
    <message>
        <source>--%1 is for the window and does nothing with %2</source>
        <translation>--%1 относится к окну и ничего не делает вместе с %2</translation>
    </message>
    <message>
        <source>--worksheet needs the name of the PDF file to write</source>
        <translation>для --worksheet нужно имя PDF-файла, в который записать лист</translation>
    </message>
    <message>
        <source>Show the window F times as large (0.6 to 4, such as 1.5 or 0.75), or as large as fits the screen.</source>
        <translation>Показать окно в F раз крупнее (от 0.6 до 4, например 1.5 или 0.75) или настолько крупным, насколько позволяет экран (fit).</translation>
    </message>
    <message>
        <source>--scale &quot;%1&quot; is not valid: it takes a factor from 0.6 to 4, such as 1.5, or fit</source>
        <translation>недопустимое значение --scale «%1»: нужен множитель от 0.6 до 4, например 1.5, или fit</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>One step every second</source>
        <translation>Один шаг в секунду</translation>
    </message>
    <message>
        <source>One step every %1 seconds</source>
        <translation>Один шаг каждые %1 секунды</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Copy the listing</source>
        <translation>Копировать листинг</translation>
    </message>
    <message>
        <source>Choose the array…</source>
        <translation>Выбрать массив…</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About selsort</source>
        <translation>О программе selsort</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>From the next run on, the array %1 is dealt</source>
        <translation>Со следующего прогона задаётся массив %1</translation>
    </message>
    <message>
        <source>From the next run on, the array is dealt at random</source>
        <translation>Со следующего прогона массив задаётся случайно</translation>
    </message>
    <message numerus="yes">
        <source>One step every %n seconds</source>
        <translation>
            <numerusform>Один шаг каждую %n секунду</numerusform>
            <numerusform>Один шаг каждые %n секунды</numerusform>
            <numerusform>Один шаг каждые %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to statement</source>
        <translation>Перейти к оператору</translation>
    </message>
    <message>
        <source>Statement number (1 is the first statement of the run):</source>
        <translation>Номер оператора (1 — первый оператор прогона):</translation>
    </message>
    <message>
        <source>Statement number</source>
        <translation>Номер оператора</translation>
    </message>
    <message>
        <source>Type the number of a statement.</source>
        <translation>Введите номер оператора.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number.</source>
        <translation>«%1» — не целое число.</translation>
    </message>
    <message>
        <source>Statements are counted from 1.</source>
        <translation>Операторы нумеруются с 1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is far too large: a run has at most %n statement(s).</source>
        <translation>
            <numerusform>%1 — слишком много: в прогоне не более %n оператора.</numerusform>
            <numerusform>%1 — слишком много: в прогоне не более %n операторов.</numerusform>
            <numerusform>%1 — слишком много: в прогоне не более %n операторов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Start a run and execute its first statement</source>
        <translation>Начать прогон и выполнить его первый оператор</translation>
    </message>
    <message>
        <source>Execute the next statement</source>
        <translation>Выполнить следующий оператор</translation>
    </message>
    <message>
        <source>Start a run that steps by itself</source>
        <translation>Начать прогон, который идёт сам</translation>
    </message>
    <message>
        <source>Pause (button or menu): switch between stepping by hand and by itself</source>
        <translation>Pause (кнопка или меню): переключение между шагами вручную и автоматически</translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation>Остановить прогон</translation>
    </message>
    <message>
        <source>Back to the state before the last statement</source>
        <translation>Назад, к состоянию до последнего оператора</translation>
    </message>
    <message>
        <source>Go to a statement of the run by its number</source>
        <translation>Перейти к оператору прогона по его номеру</translation>
    </message>
    <message>
        <source>Run to the next exchange of two cells</source>
        <translation>Выполнять до следующего обмена двух ячеек</translation>
    </message>
    <message>
        <source>Choose the array the next runs deal</source>
        <translation>Выбрать массив для следующих прогонов</translation>
    </message>
    <message>
        <source>The trace table: every statement of the run and the variables after it</source>
        <translation>Таблица трассировки: каждый оператор прогона и переменные после него</translation>
    </message>
    <message>
        <source>Step by itself faster or slower</source>
        <translation>Автоматические шаги быстрее или медленнее</translation>
    </message>
    <message>
        <source>Scroll the listing by a line</source>
        <translation>Прокрутить листинг на строку</translation>
    </message>
    <message>
        <source>Scroll the listing to its top or end</source>
        <translation>Прокрутить листинг к началу или концу</translation>
    </message>
    <message>
        <source>Follow the current line: keep it in view (off at start)</source>
        <translation>Следить за текущей строкой: держать её на виду (при запуске выключено)</translation>
    </message>
    <message>
        <source>Questions: predict what the next statement does</source>
        <translation>Вопросы: предскажите, что сделает следующий оператор</translation>
    </message>
    <message>
        <source>Answer a question (in the Questions window)</source>
        <translation>Ответить на вопрос (в окне вопросов)</translation>
    </message>
    <message>
        <source>Copy the listing to the clipboard</source>
        <translation>Копировать листинг в буфер обмена</translation>
    </message>
    <message>
        <source>Say the whole state: the current line, the cells, X, Y and TEMP (for screen readers)</source>
        <translation>Произнести всё состояние: текущую строку, ячейки, X, Y и TEMP (для программ чтения с экрана)</translation>
    </message>
    <message>
        <source>Open the menu of every command</source>
        <translation>Открыть меню всех команд</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Эта справка</translation>
    </message>
    <message>
        <source>selsort help</source>
        <translation>Справка selsort</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Что показывает окно</translation>
    </message>
    <message>
        <source>A short Pascal program fills an array m of five numbers at random with values from 2 to 5, prints it, sorts it by simplified selection sort and prints it again. On the left is its listing; the line it executes is highlighted. On the right are the five cells of m, the variables X, Y and TEMP, and the program&apos;s screen, where its write statements appear.</source>
        <translation>Короткая программа на Паскале заполняет массив m из пяти чисел случайными значениями от 2 до 5, печатает его, сортирует упрощённой сортировкой выбором и печатает снова. Слева — её листинг; выполняемая строка выделена. Справа — пять ячеек m, переменные X, Y и TEMP и экран программы, куда выводят её операторы write.</translation>
    </message>
    <message>
        <source>Every run deals a new array, unless one was chosen with Ctrl+D.</source>
        <translation>Каждый прогон получает новый массив, если массив не выбран по Ctrl+D.</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Yellow: the current listing line, or a cell or variable that was just assigned or advanced.</source>
        <translation>Жёлтый: текущая строка листинга или ячейка либо переменная, которой только что присвоено или увеличено значение.</translation>
    </message>
    <message>
        <source>Light orange: a cell or variable that is being read or compared.</source>
        <translation>Светло-оранжевый: ячейка или переменная, которая читается или сравнивается.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Every command is also in the menu of the right mouse button.</source>
        <translation>Все команды есть и в меню правой кнопки мыши.</translation>
    </message>
    <message>
        <source>About selsort</source>
        <translation>О программе selsort</translation>
    </message>
    <message>
        <source>&lt;h3&gt;selsort %1&lt;/h3&gt;&lt;p&gt;Animates simplified selection sort statement by statement, for the classroom.&lt;/p&gt;&lt;p&gt;Licence: MIT.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;selsort %1&lt;/h3&gt;&lt;p&gt;Пошаговая, оператор за оператором, анимация упрощённой сортировки выбором для урока.&lt;/p&gt;&lt;p&gt;Лицензия: MIT.&lt;/p&gt;&lt;p&gt;Собрано с Qt %2, работает на Qt %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ListingScroll</name>
    <message>
        <source>Scroll the listing up</source>
        <translation>Прокрутить листинг вверх</translation>
    </message>
    <message>
        <source>Scroll the listing down</source>
        <translation>Прокрутить листинг вниз</translation>
    </message>
    <message>
        <source>Scroll to the listing&apos;s top</source>
        <translation>Прокрутить к началу листинга</translation>
    </message>
    <message>
        <source>Scroll to the listing&apos;s end</source>
        <translation>Прокрутить к концу листинга</translation>
    </message>
    <message>
        <source>Follow the current line</source>
        <translation>Следить за текущей строкой</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Tahoma was found neither through fontconfig nor in %1: install the fonts-wine package. Using %2, narrowed to fit, instead.</source>
        <translation>Шрифт Tahoma не найден ни через fontconfig, ни в %1: установите пакет fonts-wine. Вместо него используется %2, суженный по размеру.</translation>
    </message>
    <message>
        <source>Tahoma was found neither through fontconfig nor in %1: install the fonts-wine package. Using the platform&apos;s default font, narrowed to fit, instead.</source>
        <translation>Шрифт Tahoma не найден ни через fontconfig, ни в %1: установите пакет fonts-wine. Вместо него используется шрифт платформы по умолчанию, суженный по размеру.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1, %2</source>
        <translation>Строка %1, %2</translation>
    </message>
    <message>
        <source>just assigned</source>
        <translation>только что присвоено</translation>
    </message>
    <message>
        <source>being read</source>
        <translation>читается</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No current line</source>
        <translation>Нет текущей строки</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%n statement(s)</source>
        <translation>
            <numerusform>%n оператор</numerusform>
            <numerusform>%n оператора</numerusform>
            <numerusform>%n операторов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comparison(s)</source>
        <translation>
            <numerusform>%n сравнение</numerusform>
            <numerusform>%n сравнения</numerusform>
            <numerusform>%n сравнений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s)</source>
        <translation>
            <numerusform>%n обмен</numerusform>
            <numerusform>%n обмена</numerusform>
            <numerusform>%n обменов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>what the last step did</source>
        <translation>что сделал последний шаг</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>%1 := %2, loop ends</source>
        <translation>%1 := %2, цикл завершён</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>вывод %1</translation>
    </message>
    <message>
        <source>%1 &gt; %2: %3 &gt; %4 is true</source>
        <translation>%1 &gt; %2: %3 &gt; %4 — истина</translation>
    </message>
    <message>
        <source>%1 &gt; %2: %3 &gt; %4 is false</source>
        <translation>%1 &gt; %2: %3 &gt; %4 — ложь</translation>
    </message>
    <message>
        <source>new line</source>
        <translation>новая строка</translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Predict what the next statement does, then press Next.</source>
        <translation>Предскажите, что сделает следующий оператор, затем нажмите Next.</translation>
    </message>
    <message>
        <source>Wait for an answer</source>
        <translation>Ждать ответа</translation>
    </message>
    <message>
        <source>Automatic stepping pauses before each question until it is answered.</source>
        <translation>Автоматические шаги останавливаются перед каждым вопросом, пока на него не ответят.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. Question: %2</source>
        <translation>%1. Вопрос: %2</translation>
    </message>
    <message>
        <source>Statement %1, line %2: %3</source>
        <translation>Оператор %1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Ответ %1: %2</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <translation>Верно. %1</translation>
    </message>
    <message>
        <source>Not quite: the answer is %1. %2</source>
        <translation>Не совсем: правильный ответ — %1. %2</translation>
    </message>
    <message>
        <source>Statement %1 ran: the answer was %2. %3</source>
        <translation>Оператор %1 выполнен: ответ был %2. %3</translation>
    </message>
    <message>
        <source>%1 = %2 now. Will the loop run again?</source>
        <translation>Сейчас %1 = %2. Выполнится ли цикл ещё раз?</translation>
    </message>
    <message>
        <source>%1 = %2 now. Which line runs after this loop header?</source>
        <translation>Сейчас %1 = %2. Какая строка выполнится после этого заголовка цикла?</translation>
    </message>
    <message>
        <source>m[%1] &gt; m[%2]: %3 &gt; %4, true or false?</source>
        <translation>m[%1] &gt; m[%2]: %3 &gt; %4 — истина или ложь?</translation>
    </message>
    <message>
        <source>x = %1, y = %2. What value will %3 store?</source>
        <translation>x = %1, y = %2. Какое значение получит %3?</translation>
    </message>
    <message>
        <source>x = %1. What number will write(m[x]:5) put on the screen?</source>
        <translation>x = %1. Какое число выведет на экран write(m[x]:5)?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>true</source>
        <translation>истина</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ложь</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>строка %1 (%2)</translation>
    </message>
    <message>
        <source>%1 becomes %2, not more than %3, so the loop runs again and line %4 is next.</source>
        <translation>%1 становится равным %2, это не больше %3, поэтому цикл выполняется снова и следующей будет строка %4.</translation>
    </message>
    <message>
        <source>%1 becomes %2, more than %3, so the loop ends and line %4 is next.</source>
        <translation>%1 становится равным %2, это больше %3, поэтому цикл завершается и следующей будет строка %4.</translation>
    </message>
    <message>
        <source>m[%1] = %2 is greater than m[%3] = %4, so the two are exchanged.</source>
        <translation>m[%1] = %2 больше, чем m[%3] = %4, поэтому они меняются местами.</translation>
    </message>
    <message>
        <source>m[%1] = %2 is not greater than m[%3] = %4, so the exchange is skipped.</source>
        <translation>m[%1] = %2 не больше, чем m[%3] = %4, поэтому обмена нет.</translation>
    </message>
    <message>
        <source>temp := m[%1] copies m[%1], which is %2.</source>
        <translation>temp := m[%1] копирует m[%1], то есть %2.</translation>
    </message>
    <message>
        <source>m[%1] := m[%2] copies m[%2], which is %3.</source>
        <translation>m[%1] := m[%2] копирует m[%2], то есть %3.</translation>
    </message>
    <message>
        <source>m[%1] := temp copies temp, which is %2.</source>
        <translation>m[%1] := temp копирует temp, то есть %2.</translation>
    </message>
    <message>
        <source>m[%1] = %2, so %2 appears, right-aligned in five places.</source>
        <translation>m[%1] = %2, поэтому появится %2, выровненное вправо в пяти позициях.</translation>
    </message>
    <message>
        <source>Start a run to be asked about each statement.</source>
        <translation>Начните прогон, чтобы получать вопросы о каждом операторе.</translation>
    </message>
    <message>
        <source>Nothing to predict: the next statement stores a random number.</source>
        <translation>Предсказывать нечего: следующий оператор запишет случайное число.</translation>
    </message>
    <message>
        <source>No question here: the listing shows what this statement does.</source>
        <translation>Здесь вопроса нет: что делает этот оператор, видно из листинга.</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 right out of %n answered</source>
        <translation>
            <numerusform>Счёт: %1 верно из %n отвеченного</numerusform>
            <numerusform>Счёт: %1 верно из %n отвеченных</numerusform>
            <numerusform>Счёт: %1 верно из %n отвеченных</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunActions</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go to statement…</source>
        <translation>Перейти к оператору…</translation>
    </message>
    <message>
        <source>Run to the next exchange</source>
        <translation>До следующего обмена</translation>
    </message>
    <message>
        <source>Back to statement %1: %2</source>
        <translation>Назад к оператору %1: %2</translation>
    </message>
    <message>
        <source>Statement %1: %2</source>
        <translation>Оператор %1: %2</translation>
    </message>
    <message>
        <source>Exchange done, statement %1: %2</source>
        <translation>Обмен выполнен, оператор %1: %2</translation>
    </message>
    <message>
        <source>The sort has finished, statement %1: %2</source>
        <translation>Сортировка закончена, оператор %1: %2</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>nothing is reading from it</source>
        <translation>из него никто не читает</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>не удаётся создать временный файл в %1: %2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>не указано имя файла</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Say the whole state</source>
        <translation>Произнести всё состояние</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>текущая строка</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>без клавиши</translation>
    </message>
</context>
<context>
    <name>TraceCommand</name>
    <message>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>selsort: cannot write the trace to standard output: %1</source>
        <translation>selsort: не удаётся записать трассировку на стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>TraceModel</name>
    <message>
        <source>assigned</source>
        <translation>присвоено</translation>
    </message>
    <message>
        <source>read</source>
        <translation>прочитано</translation>
    </message>
    <message>
        <source>current statement</source>
        <translation>текущий оператор</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>What it did</source>
        <translation>Что сделал</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Выведено</translation>
    </message>
    <message>
        <source>selsort trace</source>
        <translation>Трассировка selsort</translation>
    </message>
</context>
<context>
    <name>TraceView</name>
    <message>
        <source>Trace table</source>
        <translation>Таблица трассировки</translation>
    </message>
</context>
<context>
    <name>TraceWindow</name>
    <message>
        <source>Statements: %1   Comparisons: %2   Exchanges: %3</source>
        <translation>Операторов: %1   Сравнений: %2   Обменов: %3</translation>
    </message>
    <message>
        <source>Trace table</source>
        <translation>Таблица трассировки</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Печать рабочего листа…</translation>
    </message>
    <message>
        <source>With the answers</source>
        <translation>С ответами</translation>
    </message>
    <message>
        <source>The table is on the clipboard.</source>
        <translation>Таблица скопирована в буфер обмена.</translation>
    </message>
    <message>
        <source>Save the trace table</source>
        <translation>Сохранение таблицы трассировки</translation>
    </message>
    <message>
        <source>trace.csv</source>
        <translation>trace.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML pages (*.html *.htm)</source>
        <translation>Страницы HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Сохранено в %1.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>The trace table could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить таблицу трассировки в %1: %2.</translation>
    </message>
    <message>
        <source>There is no run to print yet.</source>
        <translation>Пока нет прогона для печати.</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Печать рабочего листа</translation>
    </message>
    <message>
        <source>The sort took %1, %2 and %3</source>
        <translation>Сортировка заняла %1, %2 и %3</translation>
    </message>
    <message>
        <source>cannot make a temporary folder: %1</source>
        <translation>не удаётся создать временную папку: %1</translation>
    </message>
    <message>
        <source>the pages could not all be printed into the temporary folder %1</source>
        <translation>не все страницы удалось напечатать во временную папку %1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить рабочий лист в %1: %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Выведено</translation>
    </message>
    <message>
        <source>Trace table worksheet</source>
        <translation>Рабочий лист: таблица трассировки</translation>
    </message>
    <message>
        <source>The array dealt: %1</source>
        <translation>Полученный массив: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message numerus="yes">
        <source>Fill in the variables after each of the %n statement(s).</source>
        <translation>
            <numerusform>Заполните переменные после каждого из %n оператора.</numerusform>
            <numerusform>Заполните переменные после каждого из %n операторов.</numerusform>
            <numerusform>Заполните переменные после каждого из %n операторов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetCommand</name>
    <message>
        <source>selsort: cannot write the worksheet %1: %2</source>
        <translation>selsort: не удаётся записать рабочий лист %1: %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>selsort: cannot write to standard output: %1</source>
        <translation>selsort: не удаётся писать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>дисплей не найден: не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the scale %1 is not a number from %2 to %3 or &quot;fit&quot;; starting at scale 1</source>
        <translation>масштаб %1 — не число от %2 до %3 и не «fit»; запуск в масштабе 1</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a number from %2 to %3; starting at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 — не число от %2 до %3; запуск в масштабе 1</translation>
    </message>
    <message>
        <source>the window does not fit the screen&apos;s available area of %1 × %2 pixels at scale %3, and is not drawn smaller than scale %4</source>
        <translation>окно не помещается в доступную область экрана %1 × %2 пикселей в масштабе %3, а мельче масштаба %4 оно не рисуется</translation>
    </message>
    <message>
        <source>the window does not fit the screen&apos;s available area of %1 × %2 pixels at scale %3; starting at scale %4</source>
        <translation>окно не помещается в доступную область экрана %1 × %2 пикселей в масштабе %3; запуск в масштабе %4</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>не удаётся открыть дисплей X: DISPLAY не задана</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot; (DISPLAY)</source>
        <translation>не удаётся открыть дисплей X «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>не удаётся подключиться к дисплею Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>не удаётся запуститься: %1</translation>
    </message>
    <message>
        <source>the Qt platform plugin could not be started: %1</source>
        <translation>не удалось запустить модуль платформы Qt: %1</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started: %2</source>
        <translation>не удалось запустить модуль платформы Qt «%1»: %2</translation>
    </message>
    <message>
        <source>the display server (%1) did not answer within %2 s</source>
        <translation>дисплейный сервер (%1) не ответил за %2 с</translation>
    </message>
</context>
</TS>
