/*
 * Feeds small Pascal programs, as text, to the checker and compares the error list it returns: the
 * code, the line and column, the arguments and the English words. Most tests come in pairs: a data
 * function fills a table of named rows, and the function of the same name runs once for each row
 * and fetches its columns. Statement tests wrap a body in fixed declarations, so their expected
 * places count from that prologue, while declaration tests append an empty main block to the row's
 * text. The edit distance behind the spelling hints is also called directly. The tests share no
 * state: each builds its own source text and its own result.
 */
#include "Program.h"

#include <QRegularExpression>
#include <QTest>

#include <string>

using namespace pascal;

namespace {

// A body between the declarations "const N = 5; var x, y: integer; ok: boolean; b: byte;
// m: array[1..N] of integer;" and "end.", so that the body starts on line 3.
std::string program(const char* body) {
    return std::string("const N = 5;\nvar x, y: integer; ok: boolean; b: byte; m: array[1..N] of "
                       "integer;\nbegin\n") +
           body + "\nend.\n";
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a test with the slot of
// the same name ending in _data, which it calls for the rows and not as a test. The class is
// declared in a source file, so the moc output has to be included at the end of that same file.
class TestPascalCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstError_data();
    void firstError();
    void constantTargetRefused_data();
    void constantTargetRefused();
    void refusedDeclarations_data();
    void refusedDeclarations();
    void cellsInAllAreLimited_data();
    void cellsInAllAreLimited();
    void accepted_data();
    void accepted();
    void errorsDoNotCascade();
    void suggestionIsNearestDeclared();
    void hints_data();
    void hints();
    void boundedEditDistance_data();
    void boundedEditDistance();
    void errorListStops();
};

// Each row is a body with one mistake, and the place where the first error must be said. Columns
// count characters from 1 on the body's own line.
void TestPascalCheck::firstError_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("line");
    // A column of 0 means that the row does not fix the column.
    QTest::addColumn<int>("column");
    // An empty text means that the wording is not compared, only the code and the place.
    QTest::addColumn<QString>("english");
    QTest::newRow("missing semicolon")
        << "x := 1\ny := 2;" << int(Code::Expected) << 5 << 1 << "expected ';' but found 'y'";
    QTest::newRow("= for :=") << "x = 1;" << int(Code::Expected) << 4 << 3
                              << "expected ':=' but found '='";
    QTest::newRow("missing then") << "if x > 1 x := 2;" << int(Code::Expected) << 4 << 10
                                  << "expected 'then' but found 'x'";
    QTest::newRow("missing do") << "while x > 1 x := 2;" << int(Code::Expected) << 4 << 13
                                << "expected 'do' but found 'x'";
    QTest::newRow("unclosed parenthesis")
        << "x := (1 + 2;" << int(Code::Expected) << 4 << 12 << "expected ')' but found ';'";
    QTest::newRow("end of file") << "begin x := 1;" << int(Code::Expected) << 5 << 4
                                 << "expected 'end' but found '.'";
    // The comment swallows the rest of the program, yet the error must point at the opening brace
    // and not at the end of the text, where the gap is noticed.
    QTest::newRow("unclosed comment") << "{ x := 1;" << int(Code::UnterminatedComment) << 4 << 1
                                      << "the comment that starts here has no end: close it with }";
    QTest::newRow("unclosed string") << "writeln('abc);" << int(Code::UnterminatedString) << 4 << 9
                                     << "the text in quotes has no closing quote on its line";
    QTest::newRow("semicolon before else")
        << "if x > 1 then\n  y := 1;\nelse\n  y := 2;" << int(Code::SemicolonBeforeElse) << 6 << 1
        << "no ';' before else: the ';' ends the if statement, so else has no if of its own";
    // The two bytes are one Cyrillic letter in UTF-8. The row must keep them whole through QString
    // and back, so that the message can quote the letter itself.
    QTest::newRow("a Cyrillic letter in a name")
        << "x := \xD1\x81 + 1;" << int(Code::NonLatinLetter) << 4 << 6
        << "the letter '\xD1\x81' is not a Latin one: names and keywords are written in Latin "
           "letters, though some Cyrillic ones look the same";
    QTest::newRow("unknown name, near one") << "xx := 1;" << int(Code::UnknownNameSuggestion) << 4
                                            << 1 << "unknown name 'xx': did you mean 'x'?";
    QTest::newRow("unknown procedure") << "writln(x);" << int(Code::UnknownNameSuggestion) << 4 << 1
                                       << "unknown name 'writln': did you mean 'writeln'?";
    QTest::newRow("unknown name, none near") << "x := total;" << int(Code::UnknownName) << 4 << 6
                                             << "unknown name 'total': declare it in var or const";
    QTest::newRow("integer for boolean") << "ok := x;" << int(Code::TypeMismatch) << 4 << 7
                                         << "type mismatch: expected boolean but found integer";
    QTest::newRow("integer condition") << "if x then x := 1;" << int(Code::TypeMismatch) << 4 << 4
                                       << "type mismatch: expected boolean but found integer";
    // In Pascal and binds tighter than a comparison, so this reads as x > (0 and y) > 0. The
    // second '>' at column 16 is the one that cannot follow, and the message explains the
    // parentheses rather than the syntax.
    QTest::newRow("and without parentheses")
        << "if x > 0 and y > 0 then x := 1;" << int(Code::ComparisonNeedsParentheses) << 4 << 16
        << "comparisons joined by and, or need parentheses, such as (a > 0) and (b > 0)";
    QTest::newRow("loop variable assigned")
        << "for x := 1 to 3 do\n  x := x + 1;" << int(Code::LoopVariableAssigned) << 5 << 3
        << "the loop variable 'x' cannot be changed inside its for loop: use another variable, "
           "or a while loop";
    QTest::newRow("loop variable read into")
        << "for x := 1 to 3 do\n  read(x);" << int(Code::LoopVariableAssigned) << 5 << 8
        << "the loop variable 'x' cannot be changed inside its for loop: use another variable, "
           "or a while loop";
    // The inner loop runs over y, but x still belongs to the loop around it. A check that
    // remembered just the innermost loop variable would let this inc through.
    QTest::newRow("loop variable of an outer loop")
        << "for x := 1 to 3 do\n  for y := 1 to 2 do\n    inc(x);"
        << int(Code::LoopVariableAssigned) << 6 << 9
        << "the loop variable 'x' cannot be changed inside its for loop: use another variable, "
           "or a while loop";
    QTest::newRow("constant assigned") << "N := 3;" << int(Code::ConstantAssigned) << 4 << 1
                                       << "'N' is a constant: it cannot be changed; declare a "
                                          "variable in var instead";
    QTest::newRow("array without index") << "m := 1;" << int(Code::ArrayNeedsIndex) << 4 << 1
                                         << "'m' is an array: use one cell of it with an index, "
                                            "such as m[1]";
    QTest::newRow("index of a scalar") << "x[1] := 1;" << int(Code::NotAnArray) << 4 << 1
                                       << "'x' is not an array: it takes no index";
    // N is 5, so N + 1 is computed to 6 during the check and compared with the bounds 1..5. The
    // error points at the index expression, not at the array's name.
    QTest::newRow("constant index outside")
        << "m[N + 1] := 1;" << int(Code::ConstantIndexOutOfBounds) << 4 << 3
        << "the index 6 is outside the bounds of m (1..5)";
    QTest::newRow("constant outside byte") << "b := 256;" << int(Code::ConstantOutOfRange) << 4 << 6
                                           << "the value 256 is out of the range of byte "
                                              "(0..255)";
    // One more than the largest integer, but well within 64 bits: the number itself is readable,
    // and it is storing it in x that fails. The next row is the other case, where the literal
    // cannot be held at all.
    QTest::newRow("number past the variable's range")
        << "x := 2147483648;" << int(Code::ConstantOutOfRange) << 4 << 6
        << "the value 2147483648 is out of the range of integer (-2147483648..2147483647)";
    // This is 2 to the power 63, one past the largest signed 64-bit value, so the refusal concerns
    // the number and not the variable it is assigned to.
    QTest::newRow("number past 64 bits")
        << "x := 9223372036854775808;" << int(Code::NumberTooLarge) << 4 << 6
        << "the number 9223372036854775808 is too large: "
           "integers go from -9223372036854775808 to "
           "9223372036854775807";
    QTest::newRow("hexadecimal past 64 bits")
        << "x := $10000000000000000;" << int(Code::NumberTooLarge) << 4 << 6 << "";
    // maxint * maxint is about 2 to the power 62 and still fits in 64 bits; the third factor takes
    // it past them. The error stands at the start of the whole expression, just after the opening
    // parenthesis.
    QTest::newRow("constant expression past 64 bits")
        << "write(maxint * maxint * maxint);" << int(Code::ConstantOverflow) << 4 << 7
        << "the constant's value is too large: integers are computed from "
           "-9223372036854775808 to 9223372036854775807";
    // The shift is folded in 64 bits, giving 4294967296 without overflow. The value is refused
    // when it is stored in the 32-bit x, so the message names the computed value and not the
    // expression.
    QTest::newRow("folded shift stored")
        << "x := 1 shl 32;" << int(Code::ConstantOutOfRange) << 4 << 6
        << "the value 4294967296 is out of the range of integer "
           "(-2147483648..2147483647)";
    // The binary number ends after %10, because 2 is not a binary digit. The 2 at column 9 is then
    // a token of its own where the statement should have ended.
    QTest::newRow("binary digit of another base")
        << "x := %102;" << int(Code::Expected) << 4 << 9 << "";
    // N - 5 is folded to 0 with N = 5, so the division is refused before the program runs. The
    // error is placed at the divisor's opening parenthesis.
    QTest::newRow("constant division by zero")
        << "x := x div (N - 5);" << int(Code::ConstantDivisionByZero) << 4 << 12
        << "division by zero: the divisor is the constant 0";
    QTest::newRow("break outside a loop")
        << "break;" << int(Code::OutsideLoop) << 4 << 1 << "break is allowed only inside a loop";
    QTest::newRow("read a boolean")
        << "read(ok);" << int(Code::ReadNeedsInteger) << 4 << 6
        << "read reads into integer and real variables and array cells only";
    QTest::newRow("inc without variable") << "inc;" << int(Code::ArgumentCount) << 4 << 1
                                          << "wrong number of arguments for inc: write it as "
                                             "inc(x) or inc(x, 2)";
    QTest::newRow("function as statement") << "random(3);" << int(Code::NotAProcedure) << 4 << 1
                                           << "'random' is not a statement: assign it with := or "
                                              "write it with write";
    QTest::newRow("a char stored into an integer")
        << "x := 'a';" << int(Code::TypeMismatch) << 4 << 6
        << "type mismatch: expected integer but found char";
    // Column 9 is the opening quote: the error is placed at the text as a whole, while its message
    // names the character that has no code.
    QTest::newRow("a character with no Windows-1251 code")
        << "writeln('done ✓');" << int(Code::NotCp1251) << 4 << 9
        << "the character '✓' has no place among a program's characters: use Latin and Russian "
           "letters, digits and signs";
    QTest::newRow("text as a value") << "x := 'ab';" << int(Code::RefusedStringValue) << 4 << 6
                                     << "text in quotes can only be written with write and "
                                        "writeln";
    QTest::newRow("real division stored into an integer")
        << "x := x / 2;" << int(Code::TypeMismatch) << 4 << 6
        << "type mismatch: expected integer but found real";
    QTest::newRow("div of a real") << "x := 1.5 div 2;" << int(Code::OperandTypes) << 4 << 6
                                   << "the operator div cannot take real and integer";
    QTest::newRow("standard procedure not run yet")
        << "delay(100);" << int(Code::RefusedRoutineLater) << 4 << 1
        << "delay is a standard routine that is not supported yet";
    // The name is known as a standard routine, so the answer must be that it is not supported, not
    // that it is unknown or close to some other name.
    QTest::newRow("standard function not run yet, not a near name")
        << "x := length(x);" << int(Code::RefusedRoutineLater) << 4 << 6
        << "length is a standard routine that is not supported yet";
    QTest::newRow("a real stored into an integer")
        << "x := sqrt(x);" << int(Code::TypeMismatch) << 4 << 6
        << "type mismatch: expected integer but found real";
    QTest::newRow("decimals for an integer")
        << "writeln(x:5:2);" << int(Code::TypeMismatch) << 4 << 9
        << "type mismatch: expected real but found integer";
    // Three rows fix which kinds of names a hint may offer. A name used as a call is offered
    // routines, a plain value is not, and a call is not offered variables.
    QTest::newRow("a call is hinted a routine")
        << "writln(x);" << int(Code::UnknownNameSuggestion) << 4 << 1
        << "unknown name 'writln': did you mean 'writeln'?";
    // sqr and sqrt are each one edit away, but without parentheses the name is used as a value, so
    // neither may be suggested.
    QTest::newRow("a value is not hinted a routine")
        << "x := sqrr;" << int(Code::UnknownName) << 4 << 6
        << "unknown name 'sqrr': declare it in var or const";
    // y is one edit away from y1, but y is a variable and cannot be called, so the error stays
    // without a hint.
    QTest::newRow("a call is not hinted a variable")
        << "x := y1(2);" << int(Code::UnknownName) << 4 << 6
        << "unknown name 'y1': declare it in var or const";
    // The range 1..5 already holds 3, so the single label 3 in the second branch repeats it. The
    // clash has to be found inside a range, not just between labels written alike, and it is
    // placed at the second use.
    QTest::newRow("case label twice")
        << "case x of 1..5: y := 2; 7, 3: y := 3 end;" << int(Code::DuplicateCaseLabel) << 4 << 28
        << "the value 3 is already a label of this case: each value may lead to one branch only";
    QTest::newRow("case label of another type")
        << "case x of true: y := 2 end;" << int(Code::TypeMismatch) << 4 << 11
        << "type mismatch: expected integer but found boolean";
    QTest::newRow("case label not constant")
        << "case x of y: x := 2 end;" << int(Code::NotConstant) << 4 << 11
        << "a constant is needed here: use numbers and names from const";
    QTest::newRow("goto") << "goto 10;" << int(Code::RefusedGoto) << 4 << 1
                          << "goto and labels are not supported: use while, repeat, break or "
                             "continue";
    QTest::newRow("with") << "with m do x := 1;" << int(Code::RefusedWith) << 4 << 1
                          << "with is not supported: write the names in full";
    QTest::newRow("set") << "if x in [1, 2] then x := 1;" << int(Code::RefusedSet) << 4 << 6
                         << "sets are not supported: use an array of boolean";
    // One index already reaches an integer, so the message shows the part that did resolve, m[1],
    // together with its type.
    QTest::newRow("two indices of one dimension")
        << "m[1, 2] := 1;" << int(Code::TooManyIndices) << 4 << 1
        << "too many indices: 'm[1]' is integer";
    QTest::newRow("array as a value")
        << "x := m;" << int(Code::ArrayNeedsIndex) << 4 << 6
        << "'m' is an array: use one cell of it with an index, such as m[1]";
    QTest::newRow("pointer") << "x := @y;" << int(Code::RefusedPointer) << 4 << 6
                             << "pointers are not supported: use an array and an index";
    // Two hundred nested parentheses pass the limit on nesting. Where exactly the checker gives up
    // is left open, hence column 0 and no words.
    QTest::newRow("too deep") << QString("x := %1 1 %2;").arg(QString(200, '('), QString(200, ')'))
                              << int(Code::TooDeep) << 4 << 0 << "";
    // No parentheses here, yet a chain of 25 times 200, or 5,000, additions must be refused as too
    // deep as well. The line breaks keep each line near 800 characters, below the limit on a
    // line's length, so that depth is the error that is found.
    QTest::newRow("too long a chain")
        << "x := 1" + (QString(" + 1").repeated(200) + "\n").repeated(25) + ";"
        << int(Code::TooDeep) << 4 << 0
        << "this is nested too deeply: split it into simpler statements";
}

// Looks at the first error alone, so a row may cause further errors after it without failing. The
// check that there is an error has to come before front() is called, since that needs a list that
// is not empty.
void TestPascalCheck::firstError() {
    QFETCH(QString, body);
    QFETCH(int, code);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, english);
    const Checking checking = check(program(body.toUtf8().constData()));
    QVERIFY(!checking.ok());
    const Message& first = checking.errors.front();
    QCOMPARE(int(first.code), code);
    QCOMPARE(first.line, line);
    if (column > 0)
        QCOMPARE(first.column, column);
    if (!english.isEmpty())
        QCOMPARE(QString::fromStdString(first.english()), english);
}

// Every statement that stores into a name refuses a constant, the predefined ones too: they have
// no place in the state, and running such a program wrote through index -1.
void TestPascalCheck::constantTargetRefused_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("true assigned") << "true := false;" << 4 << 1 << "true";
    QTest::newRow("false assigned") << "x := 1;\n  false := true;" << 5 << 3 << "false";
    // The name in the message keeps the spelling of the program, capitals included, though Pascal
    // does not tell upper from lower case.
    QTest::newRow("maxint assigned, as written") << "MaxInt := 1;" << 4 << 1 << "MaxInt";
    QTest::newRow("maxint indexed") << "maxint[1] := 2;" << 4 << 1 << "maxint";
    QTest::newRow("maxint read") << "read(maxint);" << 4 << 6 << "maxint";
    // The first argument is a proper variable, so the check must go through the whole list: the
    // error is at the second argument, column 11.
    QTest::newRow("true read after a variable") << "readln(x, true);" << 4 << 11 << "true";
    QTest::newRow("maxint increased") << "inc(maxint);" << 4 << 5 << "maxint";
    QTest::newRow("false decreased") << "dec(false, 1);" << 4 << 5 << "false";
    QTest::newRow("maxint as loop variable")
        << "for maxint := 1 to 3 do x := 1;" << 4 << 5 << "maxint";
    QTest::newRow("true as loop variable, nested")
        << "while x < 3 do\n  for true := 1 to 3 do x := 1;" << 5 << 7 << "true";
    QTest::newRow("declared constant read") << "read(N);" << 4 << 6 << "N";
    QTest::newRow("declared constant increased") << "inc(N, 2);" << 4 << 5 << "N";
    QTest::newRow("declared constant as loop variable")
        << "for N := 1 to 3 do x := 1;" << 4 << 5 << "N";
    QTest::newRow("declared constant indexed") << "N[1] := 2;" << 4 << 1 << "N";
}

void TestPascalCheck::constantTargetRefused() {
    QFETCH(QString, body);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, name);
    const Checking checking = check(program(body.toUtf8().constData()));
    QVERIFY(!checking.ok());
    // Exactly one error: a constant that is indexed, such as maxint[1], must not also be reported
    // as something that is not an array, nor the stored value as being of the wrong type.
    QCOMPARE(checking.errors.size(), std::size_t(1));
    const Message& error = checking.errors.front();
    QCOMPARE(int(error.code), int(Code::ConstantAssigned));
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    QCOMPARE(error.args, (std::vector<std::string>{name.toStdString()}));
}

// Each text is a single line of declarations, so a row gives just the column. It points at the
// offending part, such as a type or a bound, rather than at the start of the declaration.
void TestPascalCheck::refusedDeclarations_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("column");
    QTest::newRow("open array parameter")
        << "procedure p(a: array of integer); begin end;" << int(Code::RefusedOpenArray) << 16;
    // Nothing is wrong at the forward itself; the missing body is known only later. The error goes
    // back to the function's name at column 10.
    QTest::newRow("forward without its body")
        << "function f: integer; forward;" << int(Code::ForwardWithoutBody) << 10;
    QTest::newRow("a parameter declared twice")
        << "procedure p(a, a: integer); begin end;" << int(Code::Duplicate) << 16;
    // Column 46 is the result type t, not the function's name: the type is legal elsewhere and is
    // refused as a result.
    QTest::newRow("a function of an array")
        << "type t = array[1..2] of integer; function f: t; begin end;" << int(Code::TypeMismatch)
        << 46;
    QTest::newRow("comp") << "var r: comp;" << int(Code::RefusedReal) << 8;
    QTest::newRow("string") << "var s: string;" << int(Code::RefusedString) << 8;
    QTest::newRow("shortstring") << "var s: shortstring;" << int(Code::RefusedString) << 8;
    QTest::newRow("char subrange of an integer")
        << "var c: 'a'..5;" << int(Code::OperandTypes) << 13;
    QTest::newRow("enumeration") << "type colour = (red, green);" << int(Code::RefusedEnumeration)
                                 << 15;
    QTest::newRow("not a type") << "var x: maxint;" << int(Code::NotAType) << 8;
    // The limit on one array counts cells and not the length of a dimension: 10 times 110 is
    // 1,100, though neither dimension is long.
    QTest::newRow("a table of 1,100 cells")
        << "var a: array[1..10, 1..110] of integer;" << int(Code::ArrayTooLarge) << 8;
    QTest::newRow("index of a table not ordinal")
        << "type t = array[1..2] of integer; var a: array[t] of integer;" << int(Code::TypeMismatch)
        << 47;
    // Three cells are declared and two values given. The error is at the opening parenthesis of
    // the list, since no single value is at fault.
    QTest::newRow("typed constant's list too short")
        << "const a: array[1..3] of integer = (1, 2);" << int(Code::ValueCount) << 35;
    QTest::newRow("typed constant out of range")
        << "const b: byte = 256;" << int(Code::ConstantOutOfRange) << 17;
    QTest::newRow("subrange of two types") << "var x: 1..true;" << int(Code::OperandTypes) << 11;
    QTest::newRow("record") << "var r: record a: integer; end;" << int(Code::RefusedRecord) << 8;
    QTest::newRow("set") << "var s: set of byte;" << int(Code::RefusedSet) << 8;
    QTest::newRow("pointer") << "var p: ^integer;" << int(Code::RefusedPointer) << 8;
    QTest::newRow("file") << "var f: text;" << int(Code::RefusedFile) << 8;
    QTest::newRow("label") << "label 10;" << int(Code::RefusedGoto) << 1;
    QTest::newRow("unit") << "uses graph;" << int(Code::RefusedUnit) << 6;
    QTest::newRow("unknown type") << "var x: integr;" << int(Code::UnknownType) << 8;
    // The bounds include both ends, so 0..1000 is 1,001 cells, one more than the 1..1000 that the
    // tests of the total accept.
    QTest::newRow("1,001 cells") << "var a: array[0..1000] of integer;" << int(Code::ArrayTooLarge)
                                 << 8;
    QTest::newRow("empty bounds") << "var a: array[5..1] of integer;" << int(Code::EmptyBounds)
                                  << 14;
    // n is declared, so it is a known name, but a variable has no value while the program is being
    // checked and cannot give a bound.
    QTest::newRow("bounds not constant")
        << "var n: integer; a: array[1..n] of integer;" << int(Code::NotConstant) << 29;
    QTest::newRow("declared twice") << "var x: integer; x: boolean;" << int(Code::Duplicate) << 17;
}

void TestPascalCheck::refusedDeclarations() {
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, column);
    const Checking checking = check((text + "\nbegin\nend.\n").toStdString());
    QVERIFY(!checking.ok());
    QCOMPARE(int(checking.errors.front().code), code);
    QCOMPARE(checking.errors.front().line, 1);
    QCOMPARE(checking.errors.front().column, column);
}

namespace {

// "a0, a1, ...: array[1..1000] of integer;" with `count` names: 1,000 cells each.
// Fifty names a line: a line of a program has at most 1,000 characters.
std::string thousands(int count) {
    std::string names;
    // The first name has no comma before it, and each fiftieth starts a new line. A call with 1001
    // gives a0 to a1000, the last one alone on its line. The caller adds the word var.
    for (int i = 0; i < count; ++i)
        names += (i == 0 ? "a" : i % 50 == 0 ? ",\n  a" : ", a") + std::to_string(i);
    return names + ": array[1..1000] of integer;";
}

// The line and column where `name` first stands in `text`, both from 1.
std::pair<int, int> placeOf(const QString& text, const QString& name) {
    // The word boundaries keep a short name from matching inside a longer one, such as b in
    // boolean. The name has to stand in the text as a word of its own.
    const auto at = text.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)));
    const QString before = text.left(at);
    return {int(before.count(u'\n')) + 1, int(at - before.lastIndexOf(u'\n'))};
}

} // namespace

void TestPascalCheck::cellsInAllAreLimited_data() {
    QTest::addColumn<QString>("declarations");
    // 0: the program checks.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cells");
    const QString full = QString::fromStdString(thousands(1000));
    // A thousand arrays of 1,000 cells reach 1,000,000 and are accepted. The integer after them
    // shows that a plain variable does not count towards the limit on cells.
    QTest::newRow("exactly the limit") << "var " + full + "\n  x: integer;" << 0 << 0 << ""
                                       << "";
    // The expected place is worked out from the text, because counting lines by hand through a
    // thousand generated names would be error-prone.
    const auto row = [](const char* title, const QString& text, const QString& name,
                        const char* cells) {
        const auto [line, column] = placeOf(text, name);
        QTest::newRow(title) << text << line << column << name << cells;
    };
    // The total is 1,000,000 plus the single cell of 5..5. It is 1000001 and not 1000002, as x is
    // not counted.
    row("a later array passes it",
        "var " + full + "\n  x: integer;\n  last: array[5..5] of boolean;", QStringLiteral("last"),
        "1000001");
    // The names share one declaration, but the error is placed at the name that crosses the limit:
    // a1000 is the 1,001st array, so the total is 1,001 times 1,000.
    row("one of names declared together passes it",
        "var " + QString::fromStdString(thousands(1001)), QStringLiteral("a1000"), "1001000");
    // b brings the total to 1000002 and is reported. c and d lie past the limit too, but must add
    // no errors of their own.
    row("said once, though more arrays follow",
        "var " + full + "\n  b, c: array[1..2] of integer;\n  d: array[1..2] of integer;",
        QStringLiteral("b"), "1000002");
}

void TestPascalCheck::cellsInAllAreLimited() {
    QFETCH(QString, declarations);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, cells);
    const Checking checking = check((declarations + "\nbegin\nend.\n").toStdString());
    // The row without an error: the checker's first message becomes the failure text, so that a
    // wrong refusal explains itself.
    if (line == 0) {
        if (!checking.ok())
            QFAIL(checking.errors.front().english().c_str());
        return;
    }
    QCOMPARE(checking.errors.size(), std::size_t(1));
    const Message& error = checking.errors.front();
    QCOMPARE(int(error.code), int(Code::TooManyCells));
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    // The arguments are the array's name, the total including that array, and the limit.
    QCOMPARE(error.args,
             (std::vector<std::string>{name.toStdString(), cells.toStdString(), "1000000"}));
}

void TestPascalCheck::accepted_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("no header, uses crt, mixed case")
        << "USES Crt; VAR X: Integer; BEGIN x := 1; WriteLn(X) END.";
    // N is 4 and M is 4 * 2 + 1 = 9, so the array runs from -4 to 9. Both ends are used as
    // indices, once as a literal and otherwise through the constants, and all must count as
    // inside.
    QTest::newRow("constant expressions and bounds")
        << "const N = 4; M = N * 2 + 1; var a: array[-N..M] of boolean; begin a[-4] := true; "
           "a[M] := not a[-N] end.";
    // 2147483648 alone is refused for an integer, but with the minus sign it is the smallest one.
    // The range must therefore be checked on the signed value and not on the digits.
    QTest::newRow("smallest integer") << "var x: longint; begin x := -2147483648 end.";
    QTest::newRow("every statement")
        << "var i, s: integer; b: boolean; begin randomize; s := random(10); for i := 5 downto 1 "
           "do begin inc(s, i); dec(s); if odd(s) then continue else break end; while s > 0 do "
           "s := s div 2; repeat s := s + 1 until s >= 3; b := (s = 3) or (abs(s) < sqr(2)); "
           "write(s:3, b, 'x'); writeln; if b then exit; readln end.";
    QTest::newRow("program header with files") << "program p(input, output); begin end.";
    QTest::newRow("empty statements") << "begin ; ; begin end; end.";
    // As in Free Pascal, a declaration hides the predefined name.
    QTest::newRow("tables, types, subranges and typed constants")
        << "const n = 3; type row = array[1..n] of byte; t = array[1..2] of row; "
           "small = 1..10; var a: array[1..3, 1..3] of integer; b: array[1..3] of array[1..3] of "
           "integer; c: t; f: array[boolean] of small; k: small; const z: array[1..2, 1..2] of "
           "integer = ((1, 2), (3, 4)); w: word = 7; begin a[1, 2] := b[2][3]; c[2][n] := 255; "
           "f[k > 2] := high(small); k := low(a) + ord(odd(k)); z[2, 1] := w end.";
    // A branch may be empty, the else part may hold several statements without a begin, and the
    // selector may be a boolean expression.
    QTest::newRow("case with lists, ranges and else")
        << "var x: integer; begin case x mod 7 of 1, 2: x := 1; 3..5, 6: ; else x := 0; x := 2 "
           "end; case x > 0 of true: x := 1 end end.";
    // The declaration replaces the predefined constant, so the assignment and inc, both refused
    // for the predefined true, must treat the name here as an ordinary integer.
    QTest::newRow("true declared as a variable")
        << "var true: integer; begin true := 5; inc(true); writeln(true) end.";
}

void TestPascalCheck::accepted() {
    QFETCH(QString, text);
    const Checking checking = check(text.toStdString());
    if (!checking.ok())
        QFAIL(checking.errors.front().english().c_str());
}

void TestPascalCheck::errorsDoNotCascade() {
    // One error for the unknown name however often it is used, none for the statements it is in,
    // and the independent errors after it still found.
    const Checking checking = check(program("summ := 1;\n"
                                            "x := summ + summ * 2;\n"
                                            "if summ > 0 then y := summ;\n"
                                            "ok := 3;\n"
                                            "m[7] := 1;"));
    QCOMPARE(checking.errors.size(), std::size_t(3));
    QCOMPARE(int(checking.errors[0].code), int(Code::UnknownName));
    QCOMPARE(checking.errors[0].line, 4);
    QCOMPARE(int(checking.errors[1].code), int(Code::TypeMismatch));
    QCOMPARE(checking.errors[1].line, 7);
    QCOMPARE(int(checking.errors[2].code), int(Code::ConstantIndexOutOfBounds));
    QCOMPARE(checking.errors[2].line, 8);
}

void TestPascalCheck::suggestionIsNearestDeclared() {
    const Checking checking =
        check(std::string("var count, counter, total: integer;\nbegin\n  conter := 1;\n  Totl := "
                          "2;\nend."));
    QCOMPARE(checking.errors.size(), std::size_t(2));
    // count is near conter too, at three edits, and is declared first, but counter is a single
    // edit away. The nearest name must win, not the first one close enough.
    QCOMPARE(checking.errors[0].args, (std::vector<std::string>{"conter", "counter"}));
    // The declared spelling, not the lower-case key.
    const Checking spelled =
        check(std::string("var MaxValue: integer;\nbegin\n  maxvalu := 1;\nend."));
    QCOMPARE(spelled.errors.at(0).args, (std::vector<std::string>{"maxvalu", "MaxValue"}));
}

void TestPascalCheck::hints_data() {
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QString>("used");
    // Empty when the error has no hint.
    QTest::addColumn<QString>("hint");
    // Built from the checker's own limit, so the rows at the edge stay at the edge if that limit
    // is changed.
    const QString longName = QString(int(kMostHintedName), u'a');
    QTest::newRow("one letter missing") << "counter"
                                        << "conter"
                                        << "counter";
    QTest::newRow("one letter swapped") << "total"
                                        << "totla"
                                        << "total";
    QTest::newRow("short name, one edit") << "x"
                                          << "y"
                                          << "x";
    // The allowance depends on the length of the name. Two edits would replace a name of two
    // letters entirely, so no hint is given, while a name of seven letters may differ by three.
    QTest::newRow("short name, two edits") << "ab"
                                           << "cd"
                                           << "";
    QTest::newRow("seven letters, three edits") << "counter"
                                                << "cxxxter"
                                                << "counter";
    QTest::newRow("seven letters, four edits") << "counter"
                                               << "xxxxter"
                                               << "";
    // The declared name is one letter longer than the limit and is still offered: the name as used
    // is within the limit, and that is enough here. Two rows below, the used name is past the
    // limit and gets no hint.
    QTest::newRow("longest hinted name, one letter short")
        << longName + "b" << longName << longName + "b";
    QTest::newRow("longest hinted name, one letter off")
        << longName << longName.left(longName.size() - 1) + "b" << longName;
    QTest::newRow("longer than hinted, one letter off") << longName + "a" << longName + "b"
                                                        << "";
    // 900 letters stay below the limit on a line's length, so the program is still read normally
    // and the missing hint is due to the length of the name.
    QTest::newRow("very long, one letter off") << QString(900, u'a') << QString(899, u'a') + "b"
                                               << "";
    QTest::newRow("short used, very long declared") << QString(900, u'a') << "aa"
                                                    << "";
}

void TestPascalCheck::hints() {
    QFETCH(QString, declared);
    QFETCH(QString, used);
    QFETCH(QString, hint);
    const Checking checking = check("var " + declared.toStdString() + ": integer;\nbegin\n  " +
                                    used.toStdString() + " := 1;\nend.");
    QCOMPARE(checking.errors.size(), std::size_t(1));
    const Message& error = checking.errors[0];
    // Whether a hint exists shows in the code as well as in the arguments: with a hint the second
    // argument is the suggested name, without one there is just the unknown name.
    QCOMPARE(int(error.code),
             int(hint.isEmpty() ? Code::UnknownName : Code::UnknownNameSuggestion));
    QCOMPARE(error.args.size(), hint.isEmpty() ? std::size_t(1) : std::size_t(2));
    if (!hint.isEmpty())
        QCOMPARE(QString::fromStdString(error.args[1]), hint);
}

// The distance is exact up to the given most; past it the answer is most + 1, whatever the true
// distance. kitten and sitting are 3 apart, so a most of 3 gives 3, and a most of 2 also gives 3,
// here meaning more than 2.
void TestPascalCheck::boundedEditDistance_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("distance");
    QTest::newRow("same") << "count"
                          << "count" << 3 << 0;
    QTest::newRow("kitten, sitting") << "kitten"
                                     << "sitting" << 3 << 3;
    QTest::newRow("kitten, sitting, beyond") << "kitten"
                                             << "sitting" << 2 << 3;
    QTest::newRow("empty and three") << ""
                                     << "abc" << 3 << 3;
    QTest::newRow("three and empty, beyond") << "abc"
                                             << "" << 1 << 2;
    // Five insertions are needed, but the answer stops at 3 + 1 = 4. The difference in length
    // alone already shows that the limit is passed.
    QTest::newRow("lengths too far apart") << "a"
                                           << "abcdef" << 3 << 4;
    QTest::newRow("all different") << "abcd"
                                   << "wxyz" << 3 << 4;
    // One letter in front moves all the others by one place, so comparing letters at equal
    // positions would find many differences where there is one insertion.
    QTest::newRow("insertion at the front") << "bcdefgh"
                                            << "abcdefgh" << 1 << 1;
    QTest::newRow("edits at both ends") << "xbcdefgy"
                                        << "abcdefgh" << 2 << 2;
    QTest::newRow("nothing allowed, different") << "ab"
                                                << "ac" << 0 << 1;
    // Comparing each letter with each other one would take 60,000 times 60,000, or 3.6 billion,
    // steps. These two rows are practical only if the work is kept near the diagonal or ends
    // early.
    QTest::newRow("long, one apart")
        << QString(60000, u'a') << QString(59999, u'a') + "b" << 3 << 1;
    QTest::newRow("long, all apart") << QString(60000, u'a') << QString(60000, u'b') << 3 << 4;
}

void TestPascalCheck::boundedEditDistance() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, most);
    QFETCH(int, distance);
    // The distance does not depend on which name comes first, so each row is also checked with the
    // two swapped, which covers the longer name on either side.
    QCOMPARE(editDistance(a.toStdString(), b.toStdString(), most), distance);
    QCOMPARE(editDistance(b.toStdString(), a.toStdString(), most), distance);
}

void TestPascalCheck::errorListStops() {
    std::string body;
    // Each statement uses a different name, because a repeated unknown name is reported once and
    // would not fill the list.
    for (int i = 0; i < 80; ++i)
        body += "u" + std::to_string(i) + " := 1;\n";
    const Checking checking = check(program(body.c_str()));
    QCOMPARE(checking.errors.size(), std::size_t(50));
    QCOMPARE(checking.errors.back().line, 4 + 49);
}

// The tests need no window, so the guiless main runs them without a GUI application and they work
// where there is no display.
QTEST_GUILESS_MAIN(TestPascalCheck)
#include "tst_pascalcheck.moc"
