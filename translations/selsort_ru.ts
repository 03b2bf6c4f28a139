<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ArrangeWindows</name>
    <message>
        <source>Arrange windows</source>
        <translation>Расставить окна</translation>
    </message>
</context>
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
    <message>
        <source>--check, --run and --trace each work on their own: give one of them</source>
        <translation>--check, --run и --trace работают по отдельности: укажите один из них</translation>
    </message>
    <message>
        <source>%1 takes one Pascal program&apos;s FILE (- for standard input)</source>
        <translation>%1 принимает один файл FILE с программой на Паскале (- — стандартный ввод)</translation>
    </message>
    <message>
        <source>--%1 does nothing with %2 FILE</source>
        <translation>--%1 ничего не делает вместе с %2 FILE</translation>
    </message>
    <message>
        <source>--steps &quot;%1&quot; is not valid: it takes a whole number from 1 to 10000000</source>
        <translation>недопустимое значение --steps «%1»: нужно целое число от 1 до 10000000</translation>
    </message>
    <message>
        <source>Check the Pascal program in the FILE given after the options (- for standard input): each error as FILE:LINE:COL: error: TEXT.</source>
        <translation>Проверить программу на Паскале в файле FILE, указанном после параметров (- — стандартный ввод): каждая ошибка в виде FILE:LINE:COL: error: ТЕКСТ.</translation>
    </message>
    <message>
        <source>Run the Pascal program in the FILE given after the options (- for standard input) and write what it prints to standard output. With --trace and a FILE: the program&apos;s trace table as CSV.</source>
        <translation>Выполнить программу на Паскале из файла FILE, указанного после параметров (- — стандартный ввод), и записать то, что она печатает, на стандартный вывод. С --trace и файлом FILE: таблица трассировки программы в формате CSV.</translation>
    </message>
    <message>
        <source>With --run or --trace FILE: the numbers that read and readln read, separated by blanks or new lines.</source>
        <translation>Вместе с --run или --trace FILE: числа, которые читают read и readln, через пробелы или с новой строки.</translation>
    </message>
    <message>
        <source>With --run or --trace FILE: stop the program after N statements (1 to 10000000; 100000 by default).</source>
        <translation>Вместе с --run или --trace FILE: остановить программу после N операторов (от 1 до 10000000; по умолчанию 100000).</translation>
    </message>
    <message>
        <source>--%1 goes with --run or --trace and a FILE</source>
        <translation>--%1 указывается вместе с --run или --trace и файлом FILE</translation>
    </message>
    <message>
        <source>--%1 does nothing with --compare</source>
        <translation>--%1 ничего не делает вместе с --compare</translation>
    </message>
    <message>
        <source>--compare takes the Pascal programs&apos; FILEs or the examples&apos; names</source>
        <translation>--compare принимает файлы FILE программ на Паскале или имена примеров</translation>
    </message>
    <message>
        <source>--compare runs on one array or on random ones: give --array or --sizes and --arrays, not both</source>
        <translation>--compare работает на одном массиве или на случайных: укажите --array или --sizes и --arrays, но не то и другое</translation>
    </message>
    <message>
        <source>--array &quot;%1&quot; is not valid with --compare: it takes 5 to 50 whole numbers from -1000 to 1000 separated by commas</source>
        <translation>недопустимое значение --array «%1» для --compare: нужно от 5 до 50 целых чисел от -1000 до 1000 через запятую</translation>
    </message>
    <message>
        <source>--sizes &quot;%1&quot; is not valid: it takes two sizes from 5 to 50 such as 5..50</source>
        <translation>недопустимое значение --sizes «%1»: нужны два размера от 5 до 50, например 5..50</translation>
    </message>
    <message>
        <source>--arrays &quot;%1&quot; is not valid: it takes a whole number from 1 to 1000</source>
        <translation>недопустимое значение --arrays «%1»: нужно целое число от 1 до 1000</translation>
    </message>
    <message>
        <source>Name the example programs, each with its title and file, and exit.</source>
        <translation>Перечислить примеры программ с заголовками и файлами и завершиться.</translation>
    </message>
    <message>
        <source>Open the example program NAME (see --list-examples) in a window.</source>
        <translation>Открыть в окне пример программы с этим именем (имена перечисляет --list-examples).</translation>
    </message>
    <message>
        <source>Run the sorting programs given after the options (FILEs or the examples&apos; names) on the same arrays and write, as CSV to standard output, what each did: statements executed, comparisons (conditions that read a cell of the array), assignments to cells, and exchanges (t := a[p]; a[p] := a[q]; a[q] := t). With --array A (5 to 50 values) on that array; else on --arrays K random arrays (20 by default) of each of the --sizes, and on the best and worst arrays where the example names them.</source>
        <translation>Выполнить программы сортировки, указанные после параметров (файлы FILE или имена примеров), на одних и тех же массивах и вывести в стандартный поток вывода в виде CSV, что сделала каждая: выполненные операторы, сравнения (условия, читающие ячейку массива), присваивания ячейкам и обмены (t := a[p]; a[p] := a[q]; a[q] := t). С --array A (от 5 до 50 значений) — на этом массиве; иначе на --arrays K случайных массивах (по умолчанию 20) каждого размера из --sizes, а также на лучшем и худшем массивах, если пример их называет.</translation>
    </message>
    <message>
        <source>With --compare: the sizes of the random arrays, from 5 to 50 (5..50 by default).</source>
        <translation>Вместе с --compare: размеры случайных массивов, от 5 до 50 (по умолчанию 5..50).</translation>
    </message>
    <message>
        <source>With --compare: how many random arrays of each size (1 to 1000; 20 by default).</source>
        <translation>Вместе с --compare: сколько случайных массивов каждого размера (от 1 до 1000; по умолчанию 20).</translation>
    </message>
    <message>
        <source>--%1 goes with --compare</source>
        <translation>--%1 указывается вместе с --compare</translation>
    </message>
    <message>
        <source>--%1 does nothing with --example</source>
        <translation>--%1 ничего не делает вместе с --example</translation>
    </message>
    <message>
        <source>--example &quot;%1&quot; is not an example: it takes one of %2</source>
        <translation>примера --example «%1» нет: укажите одно из имён %2</translation>
    </message>
    <message>
        <source>the example programs are not installed: no folder holds them</source>
        <translation>примеры программ не установлены: их нет ни в одной папке</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>selsort: %1 declares no const n = NUMBER; that sets the size of its array, so it cannot run on %2 values</source>
        <translation>selsort: в %1 нет const n = ЧИСЛО;, задающего размер массива, поэтому ее нельзя выполнить на %2 значениях</translation>
    </message>
    <message>
        <source>selsort: %1 has no array to sort</source>
        <translation>selsort: в %1 нет массива для сортировки</translation>
    </message>
    <message>
        <source>selsort: %1&apos;s array does not have %2 cells at size %2</source>
        <translation>selsort: массив %1 при размере %2 не содержит %2 ячеек</translation>
    </message>
    <message>
        <source>selsort: %1 never gives every cell of its array a value</source>
        <translation>selsort: %1 так и не даёт значение каждой ячейке своего массива</translation>
    </message>
    <message>
        <source>selsort: cannot read %1: %2</source>
        <translation>selsort: не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>the example programs are not installed</source>
        <translation>примеры программ не установлены</translation>
    </message>
    <message>
        <source>selsort: cannot write the comparison to standard output: %1</source>
        <translation>selsort: не удаётся записать сравнение на стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1 (at size %2)</source>
        <translation>%1 (при размере %2)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare sorts</source>
        <translation>Сравнение сортировок</translation>
    </message>
    <message>
        <source>&amp;Sorts to compare (two to five):</source>
        <translation>&amp;Сортировки для сравнения (от двух до пяти):</translation>
    </message>
    <message>
        <source>Sorts to compare</source>
        <translation>Сортировки для сравнения</translation>
    </message>
    <message>
        <source>&amp;Random arrays of size</source>
        <translation>С&amp;лучайные массивы размера</translation>
    </message>
    <message>
        <source>Size of the random arrays</source>
        <translation>Размер случайных массивов</translation>
    </message>
    <message>
        <source>(the mean of %1 arrays)</source>
        <translation>(среднее по %1 массивам)</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>Срав&amp;нить</translation>
    </message>
    <message>
        <source>Counts of each sort</source>
        <translation>Подсчёт для каждой сортировки</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Save as CS&amp;V…</source>
        <translation>Сохранить в CS&amp;V…</translation>
    </message>
    <message>
        <source>The array &amp;chosen in the main window: %1</source>
        <translation>Массив, &amp;выбранный в главном окне: %1</translation>
    </message>
    <message>
        <source>The array &amp;chosen in the main window: none is chosen</source>
        <translation>Массив, &amp;выбранный в главном окне: не выбран</translation>
    </message>
    <message>
        <source>The example %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать пример «%1»: %2</translation>
    </message>
    <message>
        <source>%1 could not be compared.</source>
        <translation>Сравнить «%1» не удалось.</translation>
    </message>
    <message>
        <source>Counted by the interpreter: a comparison is a condition that reads a cell of the array; an exchange is t := a[p]; a[p] := a[q]; a[q] := t.</source>
        <translation>Подсчитано интерпретатором: сравнение — это условие, читающее ячейку массива; обмен — это t := a[p]; a[p] := a[q]; a[q] := t.</translation>
    </message>
    <message>
        <source>The table is on the clipboard.</source>
        <translation>Таблица скопирована в буфер обмена.</translation>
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
        <source>The comparison could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить сравнение в %1: %2.</translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation>Сохранение сравнения</translation>
    </message>
    <message>
        <source>comparison.csv</source>
        <translation>comparison.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cou&amp;nt in the chart:</source>
        <translation>&amp;Показатель на графике:</translation>
    </message>
    <message>
        <source>Count in the chart</source>
        <translation>Показатель на графике</translation>
    </message>
    <message>
        <source>against the size, %1 to %2, each the mean of %3 random arrays, and the best and worst case</source>
        <translation>в зависимости от размера, от %1 до %2: среднее по %3 случайным массивам, лучший и худший случай</translation>
    </message>
    <message>
        <source>Chart of the count against the size</source>
        <translation>График показателя в зависимости от размера</translation>
    </message>
    <message>
        <source>Its numbers are in the tab Chart as a table.</source>
        <translation>Его числа — на вкладке «График числами».</translation>
    </message>
    <message>
        <source>The chart cannot be drawn: %1. Its numbers are in the tab Chart as a table.</source>
        <translation>График не может быть построен: %1. Его числа — на вкладке «График числами».</translation>
    </message>
    <message>
        <source>The chart&apos;s numbers: a row for each size</source>
        <translation>Числа графика: строка на каждый размер</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <source>Chart as a ta&amp;ble</source>
        <translation>График &amp;числами</translation>
    </message>
    <message>
        <source>Counting each sort at every size from %1 to %2…</source>
        <translation>Подсчёт для каждой сортировки на каждом размере от %1 до %2…</translation>
    </message>
    <message>
        <source>Counted by the interpreter at every size from %1 to %2.</source>
        <translation>Подсчитано интерпретатором на каждом размере от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>ComparisonModel</name>
    <message>
        <source>the chosen one</source>
        <translation>выбранный</translation>
    </message>
    <message>
        <source>random (mean)</source>
        <translation>случайные (среднее)</translation>
    </message>
    <message>
        <source>best case</source>
        <translation>лучший случай</translation>
    </message>
    <message>
        <source>worst case</source>
        <translation>худший случай</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Сравнения</translation>
    </message>
    <message>
        <source>Assignments to cells</source>
        <translation>Присваивания ячейкам</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <translation>Обмены</translation>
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
        <source>Sorted</source>
        <translation>Отсортирован</translation>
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
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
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
    <message>
        <source>Compare sorts…</source>
        <translation>Сравнить сортировки…</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Sum and count with a condition</source>
        <translation>Сумма и количество по условию</translation>
    </message>
    <message>
        <source>The program adds up the even values and counts them in one pass. Watch sum and count change only when the condition is true.</source>
        <translation>Программа за один проход складывает чётные значения и считает их. Следите: sum и count меняются, только когда условие истинно.</translation>
    </message>
    <message>
        <source>Maximum and its index</source>
        <translation>Максимум и его индекс</translation>
    </message>
    <message>
        <source>The first cell is taken as the largest so far, and every later cell is compared with it. Watch max and imax change together when a larger value turns up.</source>
        <translation>Первая ячейка принимается за наибольшую, и с ней сравнивается каждая следующая. Следите: max и imax меняются вместе, когда встречается большее значение.</translation>
    </message>
    <message>
        <source>Minimum and its index</source>
        <translation>Минимум и его индекс</translation>
    </message>
    <message>
        <source>The first cell is taken as the smallest so far, and every later cell is compared with it. Watch min and imin change together when a smaller value turns up.</source>
        <translation>Первая ячейка принимается за наименьшую, и с ней сравнивается каждая следующая. Следите: min и imin меняются вместе, когда встречается меньшее значение.</translation>
    </message>
    <message>
        <source>Linear search</source>
        <translation>Линейный поиск</translation>
    </message>
    <message>
        <source>The while loop goes on while there are cells left and the current one is not the value sought. Watch the and stop at i &lt;= n once i passes the end, so that a[i] is never read outside the array.</source>
        <translation>Цикл while продолжается, пока остались ячейки и текущая не равна искомому значению. Следите: когда i выходит за конец, and останавливается на i &lt;= n, и a[i] за пределами массива не читается.</translation>
    </message>
    <message>
        <source>Binary search of a sorted array</source>
        <translation>Двоичный поиск в упорядоченном массиве</translation>
    </message>
    <message>
        <source>The array is dealt in increasing order, and each step compares the value sought with the middle cell of what is left. Watch lo and hi close in: the part left halves at every step.</source>
        <translation>Массив заполняется по возрастанию, и каждый шаг сравнивает искомое значение со средней ячейкой оставшейся части. Следите, как сближаются lo и hi: оставшаяся часть на каждом шаге уменьшается вдвое.</translation>
    </message>
    <message>
        <source>Reversing an array in place</source>
        <translation>Обращение массива на месте</translation>
    </message>
    <message>
        <source>Cells are exchanged in pairs from both ends towards the middle. Watch the loop stop at n div 2: going on would put every pair back.</source>
        <translation>Ячейки меняются местами попарно от обоих концов к середине. Следите: цикл останавливается на n div 2, иначе каждая пара вернулась бы на место.</translation>
    </message>
    <message>
        <source>Cyclic shift to the left</source>
        <translation>Циклический сдвиг влево</translation>
    </message>
    <message>
        <source>The first value is kept in t, every other value moves one cell to the left, and t goes into the last cell. Watch no value get lost although each cell is overwritten.</source>
        <translation>Первое значение сохраняется в t, остальные сдвигаются на одну ячейку влево, а t записывается в последнюю ячейку. Следите: ни одно значение не теряется, хотя каждая ячейка перезаписывается.</translation>
    </message>
    <message>
        <source>Bubble sort</source>
        <translation>Сортировка пузырьком</translation>
    </message>
    <message>
        <source>Neighbours are compared and exchanged when out of order, so that the largest value rises to the end in each pass. Watch each pass stop one cell earlier than the one before.</source>
        <translation>Соседние ячейки сравниваются и меняются местами, если стоят не по порядку, так что за каждый проход наибольшее значение всплывает в конец. Следите: каждый проход заканчивается на одну ячейку раньше предыдущего.</translation>
    </message>
    <message>
        <source>Bubble sort that stops early</source>
        <translation>Сортировка пузырьком с досрочным выходом</translation>
    </message>
    <message>
        <source>A pass that exchanges nothing leaves swapped false, and the repeat loop ends. Watch a sorted array take one pass only.</source>
        <translation>Если за проход не было ни одного обмена, swapped остаётся false, и цикл repeat заканчивается. Следите: упорядоченному массиву хватает одного прохода.</translation>
    </message>
    <message>
        <source>Selection sort</source>
        <translation>Сортировка выбором</translation>
    </message>
    <message>
        <source>Each pass finds the index k of the smallest value left and exchanges it into place once. Watch the number of comparisons be the same for every array.</source>
        <translation>Каждый проход находит индекс k наименьшего из оставшихся значений и одним обменом ставит его на место. Следите: число сравнений одинаково для любого массива.</translation>
    </message>
    <message>
        <source>Insertion sort</source>
        <translation>Сортировка вставками</translation>
    </message>
    <message>
        <source>Each value is taken out into x, larger values to its left shift one cell to the right, and x goes into the gap. Watch it shift rather than exchange.</source>
        <translation>Каждое значение переносится в x, большие значения слева от него сдвигаются на одну ячейку вправо, и x встаёт в освободившуюся ячейку. Следите: здесь сдвиги, а не обмены.</translation>
    </message>
    <message>
        <source>Simplified selection sort (the built-in program)</source>
        <translation>Упрощённая сортировка выбором (встроенная программа)</translation>
    </message>
    <message>
        <source>Each cell is compared with every cell after it and exchanged whenever it is larger. Watch it exchange more often than selection sort by the index of the minimum.</source>
        <translation>Каждая ячейка сравнивается со всеми следующими и меняется с той, что меньше её. Следите: обменов здесь больше, чем в сортировке выбором по индексу минимума.</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Примеры</translation>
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
    <message>
        <source>Compare sorts: the example sorts counted on the same arrays</source>
        <translation>Сравнение сортировок: примеры сортировок, подсчитанные на одних и тех же массивах</translation>
    </message>
    <message>
        <source>Arrange windows: the open windows side by side; again: back where they were</source>
        <translation>Расставить окна: открытые окна рядом друг с другом; ещё раз — обратно, где они были</translation>
    </message>
    <message>
        <source>Run to the next value stored in a cell of an array</source>
        <translation>Выполнять до следующего значения, записанного в ячейку массива</translation>
    </message>
    <message>
        <source>Say the whole state: the current statement, every variable and cell, and the screen (for screen readers)</source>
        <translation>Произнести всё состояние: текущий оператор, каждую переменную и ячейку и экран (для программ чтения с экрана)</translation>
    </message>
    <message>
        <source>Edit the program; F5 in the editor runs it</source>
        <translation>Редактировать программу; F5 в редакторе запускает её</translation>
    </message>
    <message>
        <source>Save the program (in the editor)</source>
        <translation>Сохранить программу (в редакторе)</translation>
    </message>
    <message>
        <source>Open a program</source>
        <translation>Открыть программу</translation>
    </message>
    <message>
        <source>A new program</source>
        <translation>Новая программа</translation>
    </message>
    <message>
        <source>The window runs a Pascal program statement by statement. On the left is its listing with line numbers; the line it executes is highlighted, and turns red when the run stops with an error. On the right is a box for each variable and each cell of its arrays, the line Input, where read and readln take their numbers from, and the program&apos;s screen.</source>
        <translation>Окно выполняет программу на Паскале оператор за оператором. Слева — её листинг с номерами строк; выполняемая строка выделена и становится красной, когда прогон останавливается с ошибкой. Справа — поле для каждой переменной и каждой ячейки её массивов, строка «Ввод», откуда read и readln берут числа, и экран программы.</translation>
    </message>
    <message>
        <source>Every run draws new random numbers; the input is read at Start.</source>
        <translation>Каждый прогон выбирает новые случайные числа; ввод читается при запуске (Start).</translation>
    </message>
    <message>
        <source>Every command is also in the window&apos;s menus.</source>
        <translation>Все команды есть и в меню окна.</translation>
    </message>
    <message>
        <source>Follow the current line: keep it in view (on at start)</source>
        <translation>Следить за текущей строкой: держать её на виду (при запуске включено)</translation>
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
    <name>Pascal</name>
    <message>
        <source>a name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>end of file</source>
        <translation>конец файла</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes: a school program is much shorter; is it the right file?</source>
        <translation>файл больше %1 байт: школьная программа намного короче; тот ли это файл?</translation>
    </message>
    <message>
        <source>the file has more than %1 lines: a school program is much shorter; is it the right file?</source>
        <translation>в файле больше %1 строк: школьная программа намного короче; тот ли это файл?</translation>
    </message>
    <message>
        <source>the file is not a text file (it has the control character %1): open the program&apos;s .pas file</source>
        <translation>файл не текстовый (в нём есть управляющий символ %1): откройте файл программы .pas</translation>
    </message>
    <message>
        <source>the comment that starts here has no end: close it with %1</source>
        <translation>у комментария, который начинается здесь, нет конца: закройте его знаком %1</translation>
    </message>
    <message>
        <source>the text in quotes has no closing quote on its line</source>
        <translation>у текста в кавычках нет закрывающей кавычки в той же строке</translation>
    </message>
    <message>
        <source>the character %1 has no meaning in Pascal here</source>
        <translation>символ %1 здесь ничего не значит в Паскале</translation>
    </message>
    <message>
        <source>expected %1 but found %2</source>
        <translation>ожидалось %1, а найдено %2</translation>
    </message>
    <message>
        <source>this is nested too deeply: split it into simpler statements</source>
        <translation>слишком глубокая вложенность: разбейте на более простые операторы</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;: declare it in var or const</source>
        <translation>неизвестное имя «%1»: объявите его в var или const</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;: did you mean &apos;%2&apos;?</source>
        <translation>неизвестное имя «%1»: может быть, «%2»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already declared on line %2: give it another name</source>
        <translation>«%1» уже объявлено в строке %2: дайте другое имя</translation>
    </message>
    <message>
        <source>type mismatch: expected %1 but found %2</source>
        <translation>несовпадение типов: ожидался %1, а найден %2</translation>
    </message>
    <message>
        <source>the operator %1 cannot take %2 and %3</source>
        <translation>операция %1 не применима к %2 и %3</translation>
    </message>
    <message>
        <source>comparisons joined by and, or need parentheses, such as (a &gt; 0) and (b &gt; 0)</source>
        <translation>сравнения, соединённые and или or, нужно заключать в скобки, например (a &gt; 0) and (b &gt; 0)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a constant: it cannot be changed; declare a variable in var instead</source>
        <translation>«%1» — константа, её нельзя изменить; объявите вместо неё переменную в var</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an array: use one cell of it with an index, such as %1[%2]</source>
        <translation>«%1» — массив: обращайтесь к одной его ячейке по индексу, например %1[%2]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an array: it takes no index</source>
        <translation>«%1» — не массив: индекс к нему не применяется</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a statement: assign it with := or write it with write</source>
        <translation>«%1» — не оператор: присвойте значение с помощью := или выведите его через write</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives no value: it can only stand as a statement of its own</source>
        <translation>«%1» не даёт значения: это может быть только отдельный оператор</translation>
    </message>
    <message>
        <source>the loop variable &apos;%1&apos; cannot be changed inside its for loop: use another variable, or a while loop</source>
        <translation>переменную цикла «%1» нельзя изменять внутри её цикла for: возьмите другую переменную или цикл while</translation>
    </message>
    <message>
        <source>the loop variable must be an integer variable, not %1</source>
        <translation>переменная цикла должна быть целой переменной, а не %1</translation>
    </message>
    <message>
        <source>the value %1 is out of the range of %2 (%3..%4)</source>
        <translation>значение %1 вне диапазона %2 (%3..%4)</translation>
    </message>
    <message>
        <source>the index %1 is outside the bounds of %2 (%3..%4)</source>
        <translation>индекс %1 вне границ %2 (%3..%4)</translation>
    </message>
    <message>
        <source>the array &apos;%1&apos; has %2 cells: at most %3 are allowed</source>
        <translation>в массиве «%1» %2 ячеек: допускается не более %3</translation>
    </message>
    <message>
        <source>the bounds %1..%2 are empty: the first bound must not be greater than the second</source>
        <translation>границы %1..%2 пусты: первая граница не должна быть больше второй</translation>
    </message>
    <message>
        <source>a constant is needed here: use numbers and names from const</source>
        <translation>здесь нужна константа: используйте числа и имена из const</translation>
    </message>
    <message>
        <source>division by zero: the divisor is the constant 0</source>
        <translation>деление на ноль: делитель — константа 0</translation>
    </message>
    <message>
        <source>%1 is allowed only inside a loop</source>
        <translation>%1 допускается только внутри цикла</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1: write it as %2</source>
        <translation>неверное число аргументов %1: пишите %2</translation>
    </message>
    <message>
        <source>the width after &apos;:&apos; must be an integer</source>
        <translation>ширина после «:» должна быть целым числом</translation>
    </message>
    <message>
        <source>strings and characters are not supported as variables: write text only as &apos;quoted&apos; text in write and writeln</source>
        <translation>строки и символы не поддерживаются как переменные: выводите текст только в кавычках в write и writeln</translation>
    </message>
    <message>
        <source>text in quotes can only be written with write and writeln</source>
        <translation>текст в кавычках можно только выводить через write и writeln</translation>
    </message>
    <message>
        <source>records are not supported: use an array for each field</source>
        <translation>записи не поддерживаются: используйте по массиву на каждое поле</translation>
    </message>
    <message>
        <source>sets are not supported: use an array of boolean</source>
        <translation>множества не поддерживаются: используйте массив boolean</translation>
    </message>
    <message>
        <source>pointers are not supported: use an array and an index</source>
        <translation>указатели не поддерживаются: используйте массив и индекс</translation>
    </message>
    <message>
        <source>files are not supported: read the input with read and readln</source>
        <translation>файлы не поддерживаются: читайте ввод через read и readln</translation>
    </message>
    <message>
        <source>goto and labels are not supported: use while, repeat, break or continue</source>
        <translation>goto и метки не поддерживаются: используйте while, repeat, break или continue</translation>
    </message>
    <message>
        <source>with is not supported: write the names in full</source>
        <translation>with не поддерживается: пишите имена полностью</translation>
    </message>
    <message>
        <source>the unit &apos;%1&apos; is not supported: only crt may be used</source>
        <translation>модуль «%1» не поддерживается: можно подключать только crt</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>the input has run out: the program reads more numbers than were given</source>
        <translation>ввод закончился: программа читает больше чисел, чем дано</translation>
    </message>
    <message>
        <source>the input &apos;%1&apos; is not a whole number</source>
        <translation>во вводе «%1» — не целое число</translation>
    </message>
    <message>
        <source>the program has run %1 statements without ending: does the loop on line %2 ever end?</source>
        <translation>программа выполнила %1 операторов и не закончилась: заканчивается ли цикл в строке %2?</translation>
    </message>
    <message>
        <source>the program has written more than %1 bytes: does a loop never end?</source>
        <translation>программа вывела больше %1 байт: может быть, цикл не заканчивается?</translation>
    </message>
    <message>
        <source>%1 := %2, loop ends</source>
        <translation>%1 := %2, цикл завершён</translation>
    </message>
    <message>
        <source>%1..%2 is empty, the loop does not run</source>
        <translation>%1..%2 пуст, цикл не выполняется</translation>
    </message>
    <message>
        <source>%1: %2 is true</source>
        <translation>%1: %2 — истина</translation>
    </message>
    <message>
        <source>%1: %2 is false</source>
        <translation>%1: %2 — ложь</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>вывод %1</translation>
    </message>
    <message>
        <source>write %1 and end the line</source>
        <translation>вывод %1 и конец строки</translation>
    </message>
    <message>
        <source>end the line</source>
        <translation>конец строки</translation>
    </message>
    <message>
        <source>read %1</source>
        <translation>ввод %1</translation>
    </message>
    <message>
        <source>read %1 and skip to the next line</source>
        <translation>ввод %1 и переход к следующей строке ввода</translation>
    </message>
    <message>
        <source>skip to the next line of the input</source>
        <translation>переход к следующей строке ввода</translation>
    </message>
    <message>
        <source>the random numbers start afresh</source>
        <translation>случайные числа начинаются заново</translation>
    </message>
    <message>
        <source>leave the loop</source>
        <translation>выход из цикла</translation>
    </message>
    <message>
        <source>go on with the loop&apos;s next pass</source>
        <translation>переход к следующему проходу цикла</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>завершение программы</translation>
    </message>
    <message>
        <source>the program ends</source>
        <translation>программа заканчивается</translation>
    </message>
    <message>
        <source>a type</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>a statement</source>
        <translation>оператор</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>the letter %1 is not a Latin one: names and keywords are written in Latin letters, though some Cyrillic ones look the same</source>
        <translation>буква %1 не латинская: имена и ключевые слова пишутся латинскими буквами, хотя некоторые русские буквы выглядят так же</translation>
    </message>
    <message>
        <source>no &apos;;&apos; before else: the &apos;;&apos; ends the if statement, so else has no if of its own</source>
        <translation>перед else не ставится «;»: «;» заканчивает оператор if, и у else не остаётся своего if</translation>
    </message>
    <message>
        <source>the number %1 is too large: integers go from -9223372036854775808 to 9223372036854775807</source>
        <translation>число %1 слишком велико: целые числа — от -9223372036854775808 до 9223372036854775807</translation>
    </message>
    <message>
        <source>the constant&apos;s value is too large: integers are computed from -9223372036854775808 to 9223372036854775807</source>
        <translation>значение константы слишком велико: целые числа вычисляются в пределах от -9223372036854775808 до 9223372036854775807</translation>
    </message>
    <message>
        <source>with the array &apos;%1&apos; the arrays have %2 cells in all: at most %3 are allowed in one program</source>
        <translation>вместе с массивом «%1» во всех массивах %2 ячеек: в одной программе допускается не более %3</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters: a school program&apos;s lines are much shorter; is it the right file?</source>
        <translation>строка %1 длиннее %2 символов: строки школьной программы намного короче; тот ли это файл?</translation>
    </message>
    <message>
        <source>integer overflow: the result %1 is outside -9223372036854775808..9223372036854775807, the range integers are computed in</source>
        <translation>целочисленное переполнение: результат %1 вне -9223372036854775808..9223372036854775807, пределов, в которых вычисляются целые числа</translation>
    </message>
    <message>
        <source>unknown type &apos;%1&apos;: use integer, longint, int64, byte, word, shortint, smallint, cardinal, boolean or a type declared in type</source>
        <translation>неизвестный тип «%1»: используйте integer, longint, int64, byte, word, shortint, smallint, cardinal, boolean или тип, объявленный в type</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a type: declare it in type, or use integer or boolean</source>
        <translation>«%1» — не тип: объявите его в type или используйте integer или boolean</translation>
    </message>
    <message>
        <source>too many indices: &apos;%1&apos; is %2</source>
        <translation>слишком много индексов: «%1» имеет тип %2</translation>
    </message>
    <message>
        <source>the value %1 is already a label of this case: each value may lead to one branch only</source>
        <translation>значение %1 уже есть среди меток этого case: каждое значение может вести только к одной ветви</translation>
    </message>
    <message>
        <source>the list in parentheses has %1 values, the array %2 needs %3: give one for each cell</source>
        <translation>значений в списке в скобках: %1, а массиву %2 нужно %3: дайте по одному на каждую ячейку</translation>
    </message>
    <message>
        <source>enumerated types are not supported yet: use integer constants, such as const red = 0;</source>
        <translation>перечислимые типы пока не поддерживаются: используйте целые константы, например const red = 0;</translation>
    </message>
    <message>
        <source>%1 is a standard routine that is not supported yet</source>
        <translation>%1 — стандартная подпрограмма, которая пока не поддерживается</translation>
    </message>
    <message>
        <source>%1 is %2: the branch on line %3</source>
        <translation>%1 равно %2: ветвь в строке %3</translation>
    </message>
    <message>
        <source>%1 is %2: no label has it, so the else branch</source>
        <translation>%1 равно %2: такой метки нет, поэтому ветвь else</translation>
    </message>
    <message>
        <source>%1 is %2: no label has it, nothing is done</source>
        <translation>%1 равно %2: такой метки нет, ничего не выполняется</translation>
    </message>
    <message>
        <source>a case label</source>
        <translation>метка case</translation>
    </message>
    <message>
        <source>open arrays (array of ...) as parameters are not supported yet: declare the array&apos;s type in type and give the parameter that type</source>
        <translation>открытые массивы (array of ...) как параметры пока не поддерживаются: объявите тип массива в type и дайте параметру этот тип</translation>
    </message>
    <message>
        <source>the parameter &apos;%1&apos; is var: pass a variable or a cell of an array, not a value</source>
        <translation>параметр «%1» объявлен как var: передайте переменную или ячейку массива, а не значение</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a function: its result can be assigned only inside its own body</source>
        <translation>«%1» — функция: её результат можно присваивать только внутри её собственного тела</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is declared forward, but its body never follows: declare it again with its statements</source>
        <translation>«%1» объявлена как forward, но её тело так и не появилось: объявите её ещё раз вместе с операторами</translation>
    </message>
    <message>
        <source>exit with a value is allowed only in a function</source>
        <translation>exit со значением допускается только в функции</translation>
    </message>
    <message>
        <source>recursion too deep: %1 calls are active at once; does the recursion ever reach its end?</source>
        <translation>слишком глубокая рекурсия: одновременно активны %1 вызовов; доходит ли рекурсия когда-нибудь до конца?</translation>
    </message>
    <message>
        <source>leave %1</source>
        <translation>выйти из %1</translation>
    </message>
    <message>
        <source>call %1</source>
        <translation>вызвать %1</translation>
    </message>
    <message>
        <source>%1 returns %2</source>
        <translation>%1 возвращает %2</translation>
    </message>
    <message>
        <source>%1 returns</source>
        <translation>%1 завершается</translation>
    </message>
    <message>
        <source>the name of a type</source>
        <translation>имя типа</translation>
    </message>
    <message>
        <source>%1 reads into integer and real variables and array cells only</source>
        <translation>%1 читает только в целые и вещественные переменные и ячейки массивов</translation>
    </message>
    <message>
        <source>comp and currency are not supported: use real</source>
        <translation>comp и currency не поддерживаются: используйте real</translation>
    </message>
    <message>
        <source>invalid floating-point operation: %1</source>
        <translation>недопустимая операция с вещественным числом: %1</translation>
    </message>
    <message>
        <source>floating-point overflow: the result is beyond the range of real</source>
        <translation>переполнение вещественного числа: результат вне пределов real</translation>
    </message>
    <message>
        <source>the input &apos;%1&apos; is not a number</source>
        <translation>введённое «%1» — не число</translation>
    </message>
    <message>
        <source>clear the screen</source>
        <translation>очистить экран</translation>
    </message>
    <message>
        <source>the character %1 has no place among a program&apos;s characters: use Latin and Russian letters, digits and signs</source>
        <translation>символу %1 нет места среди символов программы: используйте латинские и русские буквы, цифры и знаки</translation>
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
    <name>ProgramCommand</name>
    <message>
        <source>%1: not shown</source>
        <translation>%1: не показаны</translation>
    </message>
    <message>
        <source>selsort: cannot read %1: %2</source>
        <translation>selsort: не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>selsort: cannot write what the program printed to standard output: %1</source>
        <translation>selsort: не удаётся записать на стандартный вывод то, что напечатала программа: %1</translation>
    </message>
</context>
<context>
    <name>ProgramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не удаётся открыть %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: line %2: %3.</source>
        <translation>Не удаётся открыть %1: строка %2: %3.</translation>
    </message>
    <message>
        <source>The program has no file yet: save it as a new file.</source>
        <translation>У программы ещё нет файла: сохраните её как новый файл.</translation>
    </message>
    <message>
        <source>Cannot save %1: the character %2 on line %3, column %4 cannot be written in %5, the file&apos;s encoding.</source>
        <translation>Не удаётся сохранить %1: символ %2 в строке %3, столбце %4 нельзя записать в кодировке файла %5.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The file on disk is as it was.</source>
        <translation>Не удаётся сохранить %1: %2. Файл на диске остался прежним.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Не удаётся сохранить %1: %2.</translation>
    </message>
    <message>
        <source>Saved, %1 would be larger than %2 bytes, and selsort could not open it again.</source>
        <translation>После сохранения файл %1 будет больше %2 байт, и selsort не сможет открыть его снова.</translation>
    </message>
    <message>
        <source>Saved, %1 would have more than %2 lines, and selsort could not open it again.</source>
        <translation>После сохранения в файле %1 будет больше %2 строк, и selsort не сможет открыть его снова.</translation>
    </message>
    <message>
        <source>Saved, %1 would hold the control character %2 on line %3, and selsort could not open it again.</source>
        <translation>После сохранения в файле %1 будет управляющий символ %2 в строке %3, и selsort не сможет открыть его снова.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened here: saving puts this text in place of that change.</source>
        <translation>Файл %1 изменила другая программа после того, как он был открыт здесь: при сохранении этот текст заменит то изменение.</translation>
    </message>
    <message>
        <source>Some bytes of %1 could not be read in %2 when it was opened, and show as %3. The lines not edited keep their bytes; edited lines that show %3 would be saved with it in place of those bytes.</source>
        <translation>Некоторые байты файла %1 при открытии не удалось прочитать в кодировке %2, они показаны как %3. Строки, которые не изменялись, сохранят свои байты; в изменённых строках с %3 вместо тех байтов будет записан этот знак.</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Без имени %1</translation>
    </message>
</context>
<context>
    <name>ProgramEditing</name>
    <message>
        <source>&amp;Edit the program</source>
        <translation>&amp;Изменить программу</translation>
    </message>
</context>
<context>
    <name>ProgramEditor</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The program %1 has changes that are not saved.</source>
        <translation>В программе %1 есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Сохранить их, прежде чем продолжить?</translation>
    </message>
    <message>
        <source>Save program as</source>
        <translation>Сохранить программу как</translation>
    </message>
    <message>
        <source>Pascal programs (*.pas);;All files (*)</source>
        <translation>Программы на Паскале (*.pas);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Saving the program</source>
        <translation>Сохранение программы</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Текст программы</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>&amp;Errors:</source>
        <translation>&amp;Ошибки:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Errors: %1; their list is under the text, %2</source>
        <translation>Ошибок: %1; их список под текстом, %2</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Всё равно сохранить</translation>
    </message>
    <message>
        <source>Overwrite the file with this text, or save this text as another file?</source>
        <translation>Перезаписать файл этим текстом или сохранить этот текст в другой файл?</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>The text is not pasted: it would make a line longer than %1 characters.</source>
        <translation>Текст не вставлен: с ним строка стала бы длиннее %1 символов.</translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Replace with the &amp;template</source>
        <translation>Заменить текст &amp;шаблоном</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>ProgramOpener</name>
    <message>
        <source>Open a program</source>
        <translation>Открыть программу</translation>
    </message>
    <message>
        <source>Recover typing</source>
        <translation>Восстановить набранное</translation>
    </message>
    <message>
        <source>selsort ended before these programs&apos; changes were saved:
%1

Open them with the text as it was typed?</source>
        <translation>selsort завершилась до того, как изменения в этих программах были сохранены:
%1

Открыть их с набранным текстом?</translation>
    </message>
    <message>
        <source>Open a program…</source>
        <translation>Открыть программу…</translation>
    </message>
    <message>
        <source>New program</source>
        <translation>Новая программа</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>an untitled program</source>
        <translation>программа без имени</translation>
    </message>
    <message>
        <source>Pascal programs (*.pas);;All files (*)</source>
        <translation>Программы на Паскале (*.pas);;Все файлы (*)</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Пока нет</translation>
    </message>
    <message>
        <source>Recent programs</source>
        <translation>Недавние программы</translation>
    </message>
    <message>
        <source>Built-in program</source>
        <translation>Встроенная программа</translation>
    </message>
    <message>
        <source>Typing recovered from %1, which is open in another window: save it under a name of its own to keep it.</source>
        <translation>Набранный текст восстановлен из %1, который открыт в другом окне: чтобы сохранить текст, запишите его в файл с другим именем.</translation>
    </message>
    <message>
        <source>Typing recovered from %1, which is no longer there: save it under a name to keep it.</source>
        <translation>Набранный текст восстановлен из %1, которого больше нет: чтобы сохранить текст, запишите его в файл.</translation>
    </message>
    <message>
        <source>Typing recovered from %1, which cannot be opened now: save it under a name to keep it.</source>
        <translation>Набранный текст восстановлен из %1, который сейчас не открывается: чтобы сохранить текст, запишите его в файл.</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Run to the next array assignment</source>
        <translation>Выполнить до следующего присваивания элементу массива</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Листинг</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Ввод:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>what read and readln read, from the next Start</source>
        <translation>что читают read и readln, со следующего запуска</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Экран:</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>The program has errors and cannot run:</source>
        <translation>В программе есть ошибки, и её нельзя выполнить:</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>the whole file</source>
        <translation>весь файл</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Программа</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Выполнение</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Copy the listing</source>
        <translation>Копировать листинг</translation>
    </message>
    <message>
        <source>Say the whole state</source>
        <translation>Произнести всё состояние</translation>
    </message>
    <message>
        <source>Statement %1, line %2: %3</source>
        <translation>Оператор %1, строка %2: %3</translation>
    </message>
    <message>
        <source>No statement is running</source>
        <translation>Ни один оператор не выполняется</translation>
    </message>
    <message>
        <source>The screen is empty</source>
        <translation>Экран пуст</translation>
    </message>
    <message>
        <source>On the screen: %1</source>
        <translation>На экране: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more cells, not shown</source>
        <translation>
            <numerusform>… и ещё %n элемент, не показан</numerusform>
            <numerusform>… и ещё %n элемента, не показаны</numerusform>
            <numerusform>… и ещё %n элементов, не показаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more variables, not shown</source>
        <translation>
            <numerusform>… и ещё %n переменная, не показана</numerusform>
            <numerusform>… и ещё %n переменные, не показаны</numerusform>
            <numerusform>… и ещё %n переменных, не показаны</numerusform>
        </translation>
    </message>
    <message>
        <source>Follow the current line</source>
        <translation>Следить за текущей строкой</translation>
    </message>
    <message>
        <source>Statement %1 of %2</source>
        <translation>Оператор %1 из %2</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>прочитано: %1</translation>
    </message>
    <message>
        <source>read so far: %1</source>
        <translation>прочитано: %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>true</source>
        <translation>истина</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ложь</translation>
    </message>
    <message>
        <source>%1: true or false?</source>
        <translation>%1: истина или ложь?</translation>
    </message>
    <message>
        <source>%1, that is %2: true or false?</source>
        <translation>%1, то есть %2: истина или ложь?</translation>
    </message>
    <message>
        <source>%1 is true, so line %2 is next.</source>
        <translation>%1 — истина, поэтому следующей выполняется строка %2.</translation>
    </message>
    <message>
        <source>%1 is true, so the program ends.</source>
        <translation>%1 — истина, поэтому программа завершается.</translation>
    </message>
    <message>
        <source>%1 is false, so line %2 is next.</source>
        <translation>%1 — ложь, поэтому следующей выполняется строка %2.</translation>
    </message>
    <message>
        <source>%1 is false, so the program ends.</source>
        <translation>%1 — ложь, поэтому программа завершается.</translation>
    </message>
    <message>
        <source>Which line runs after %1?</source>
        <translation>Какая строка выполнится после %1?</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>строка %1 (%2)</translation>
    </message>
    <message>
        <source>%1 becomes %2, within the loop&apos;s bounds, so line %3 is next.</source>
        <translation>%1 становится равным %2, в границах цикла, поэтому следующей выполняется строка %3.</translation>
    </message>
    <message>
        <source>The loop variable has passed its bound, so the loop ends and line %1 is next.</source>
        <translation>Переменная цикла вышла за границу, поэтому цикл заканчивается и следующей выполняется строка %1.</translation>
    </message>
    <message>
        <source>What value will %1 give %2?</source>
        <translation>Какое значение %1 даст %2?</translation>
    </message>
    <message>
        <source>%1 gives %2 the value %3.</source>
        <translation>%1 даёт %2 значение %3.</translation>
    </message>
    <message>
        <source>What number will %1 put on the screen?</source>
        <translation>Какое число %1 выведет на экран?</translation>
    </message>
    <message>
        <source>%1 puts %2 on the screen.</source>
        <translation>%1 выводит на экран %2.</translation>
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
    <name>Recovery</name>
    <message>
        <source>The typing is not protected against a crash: no copy of it can be kept in %1: %2</source>
        <translation>Набранный текст не защищён от сбоя: не удаётся сохранить его копию в %1: %2</translation>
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
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>no key</source>
        <translation>без клавиши</translation>
    </message>
</context>
<context>
    <name>RunWords</name>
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
    <message>
        <source>Stopped at statement %1</source>
        <translation>Остановлено на операторе %1</translation>
    </message>
    <message numerus="yes">
        <source>No array assignment in %n statement(s): Ctrl+F8 goes on from here.</source>
        <translation>
            <numerusform>Ни одного присваивания элементу массива за %n оператор: Ctrl+F8 продолжит отсюда.</numerusform>
            <numerusform>Ни одного присваивания элементу массива за %n оператора: Ctrl+F8 продолжит отсюда.</numerusform>
            <numerusform>Ни одного присваивания элементу массива за %n операторов: Ctrl+F8 продолжит отсюда.</numerusform>
        </translation>
    </message>
    <message>
        <source>Run-time error on line %1: %2</source>
        <translation>Ошибка выполнения в строке %1: %2</translation>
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
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>%1, and the file could not be put back as it was</source>
        <translation>%1, и файл не удалось вернуть в прежний вид</translation>
    </message>
</context>
<context>
    <name>SizesModel</name>
    <message>
        <source>Statements</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Сравнения</translation>
    </message>
    <message>
        <source>Assignments to cells</source>
        <translation>Присваивания ячейкам</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <translation>Обмены</translation>
    </message>
    <message>
        <source>Size of the array, n</source>
        <translation>Размер массива, n</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>%1, best case</source>
        <translation>%1, лучший случай</translation>
    </message>
    <message>
        <source>%1, worst case</source>
        <translation>%1, худший случай</translation>
    </message>
    <message>
        <source>%1, mean</source>
        <translation>%1, среднее</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>среднее</translation>
    </message>
    <message>
        <source>best case</source>
        <translation>лучший случай</translation>
    </message>
    <message>
        <source>worst case</source>
        <translation>худший случай</translation>
    </message>
    <message>
        <source>The same counts, the lines over one another: %1</source>
        <translation>Одни и те же числа, линии лежат одна на другой: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Say the whole state</source>
        <translation>Произнести всё состояние</translation>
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
    <message>
        <source>error: %1</source>
        <translation>ошибка: %1</translation>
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
    <message>
        <source>The run took %1, %2 and %3</source>
        <translation>Прогон занял %1, %2 и %3</translation>
    </message>
    <message>
        <source>Not printed: %1</source>
        <translation>Не напечатано: %1</translation>
    </message>
    <message>
        <source>The worksheet cannot be printed: %1.</source>
        <translation>Рабочий лист нельзя напечатать: %1.</translation>
    </message>
    <message>
        <source>Printed.</source>
        <translation>Напечатано.</translation>
    </message>
    <message>
        <source>Not printed: the printer took no pages.</source>
        <translation>Не напечатано: принтер не принял страниц.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Печать отменена.</translation>
    </message>
    <message>
        <source>Statements on the worksheet</source>
        <translation>Операторов на листе</translation>
    </message>
    <message>
        <source>&amp;First statements:</source>
        <translation>&amp;Первые операторы:</translation>
    </message>
</context>
<context>
    <name>ValueBox</name>
    <message>
        <source>current line</source>
        <translation>текущая строка</translation>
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
    <message>
        <source>The input: %1</source>
        <translation>Ввод: %1</translation>
    </message>
    <message numerus="yes">
        <source>Fill in the variables after each of the %n statement(s).</source>
        <translation>
            <numerusform>Заполните переменные после каждого из %n оператора.</numerusform>
            <numerusform>Заполните переменные после каждого из %n операторов.</numerusform>
            <numerusform>Заполните переменные после каждого из %n операторов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The run has %1 statements; the worksheet holds the first %2 of them.</source>
        <translation>Операторов в прогоне: %1; на рабочем листе — первые %2.</translation>
    </message>
    <message>
        <source>Dealt by random: %1. Read: %2.</source>
        <translation>Выдано функцией random: %1. Прочитано: %2.</translation>
    </message>
    <message>
        <source>Dealt by random: %1.</source>
        <translation>Выдано функцией random: %1.</translation>
    </message>
    <message>
        <source>Read: %1.</source>
        <translation>Прочитано: %1.</translation>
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
    <name>WorksheetPrint</name>
    <message>
        <source>Laying the worksheet out...</source>
        <translation>Рабочий лист размечается на страницы...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Печать рабочего листа</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Печатается страница %1 из %2...</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Обычный размер</translation>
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
