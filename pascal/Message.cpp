/*
 * Turns a message code into its English sentence and puts the arguments into that sentence. A
 * message travels as a code with a list of strings. patternOf picks the wording, which holds
 * numbered places such as %1 and %2, and Message::fill puts the strings into those places. The two
 * steps are apart so that a pattern can be translated between them. The codes cover refusals of a
 * program's text, run-time errors and the effects of single statements, so the order of the
 * arguments is a contract between this table and the code that builds the messages.
 */
#include "Message.h"

#include "Lesson.h"

namespace pascal {

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed. QT_TRANSLATE_NOOP leaves the text as it is and marks it for Qt's translation tools under
// the context "Pascal"; a lookup at run time needs that context and the exact English text.
// Rewording a pattern therefore detaches its existing translations until they are updated. The
// switch has no default, which lets a compiler warn about a code that has no case.
const char* patternOf(Code code) {
    switch (code) {
    case Code::FileTooLarge:
        // Neighbouring literals are joined with nothing between them, so the space that ends the
        // first piece is what keeps "program" and "is" apart.
        return QT_TRANSLATE_NOOP("Pascal", "the file is larger than %1 bytes: a school program "
                                           "is much shorter; is it the right file?");
    case Code::TooManyLines:
        return QT_TRANSLATE_NOOP("Pascal", "the file has more than %1 lines: a school program is "
                                           "much shorter; is it the right file?");
    case Code::LineTooLong:
        return QT_TRANSLATE_NOOP("Pascal", "line %1 is longer than %2 characters: a school "
                                           "program's lines are much shorter; is it the right "
                                           "file?");
    case Code::BinaryFile:
        return QT_TRANSLATE_NOOP("Pascal", "the file is not a text file (it has the control "
                                           "character %1): open the program's .pas file");
    case Code::UnterminatedComment:
        // The closing sign is an argument because Pascal has two kinds of comment: one opened with
        // { needs }, one opened with (* needs *).
        return QT_TRANSLATE_NOOP("Pascal", "the comment that starts here has no end: close it "
                                           "with %1");
    case Code::UnterminatedString:
        return QT_TRANSLATE_NOOP("Pascal", "the text in quotes has no closing quote on its line");
    case Code::UnexpectedCharacter:
        return QT_TRANSLATE_NOOP("Pascal", "the character %1 has no meaning in Pascal here");
    case Code::NonLatinLetter:
        // The Cyrillic а and the Latin a look alike but are different characters, so a name that
        // looks right can still be refused; the text says so, since the reader cannot see the
        // difference.
        return QT_TRANSLATE_NOOP("Pascal", "the letter %1 is not a Latin one: names and keywords "
                                           "are written in Latin letters, though some Cyrillic "
                                           "ones look the same");
    case Code::NotCp1251:
        return QT_TRANSLATE_NOOP("Pascal", "the character %1 has no place among a program's "
                                           "characters: use Latin and Russian letters, digits and "
                                           "signs");
    case Code::SemicolonBeforeElse:
        // In "if a > 0 then b := 1; else b := 2" the ';' closes the whole if, and the else that
        // follows belongs to nothing.
        return QT_TRANSLATE_NOOP("Pascal", "no ';' before else: the ';' ends the if statement, "
                                           "so else has no if of its own");
    case Code::NumberTooLarge:
        // The number is passed as text, so it can be shown even though it does not fit a 64-bit
        // integer. The bounds are written into the wording here and in ConstantOverflow and
        // Overflow, so the three must change together.
        return QT_TRANSLATE_NOOP("Pascal", "the number %1 is too large: integers go from "
                                           "-9223372036854775808 to 9223372036854775807");
    case Code::Expected:
        return QT_TRANSLATE_NOOP("Pascal", "expected %1 but found %2");
    case Code::TooDeep:
        return QT_TRANSLATE_NOOP("Pascal", "this is nested too deeply: split it into simpler "
                                           "statements");
    case Code::UnknownName:
        return QT_TRANSLATE_NOOP("Pascal", "unknown name '%1': declare it in var or const");
    case Code::UnknownNameSuggestion:
        // A code of its own, not an optional part of UnknownName, because a pattern is one fixed
        // sentence with no parts that can be left out.
        return QT_TRANSLATE_NOOP("Pascal", "unknown name '%1': did you mean '%2'?");
    case Code::UnknownType:
        return QT_TRANSLATE_NOOP("Pascal", "unknown type '%1': use integer, longint, int64, "
                                           "byte, word, shortint, smallint, cardinal, boolean or "
                                           "a type declared in type");
    case Code::Duplicate:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is already declared on line %2: give it "
                                           "another name");
    case Code::TypeMismatch:
        return QT_TRANSLATE_NOOP("Pascal", "type mismatch: expected %1 but found %2");
    case Code::OperandTypes:
        return QT_TRANSLATE_NOOP("Pascal", "the operator %1 cannot take %2 and %3");
    case Code::ComparisonNeedsParentheses:
        // In Pascal "and" binds tighter than a comparison, so a > 0 and b > 0 is read as a > (0
        // and b) > 0. The parentheses are needed for the meaning, not for looks.
        return QT_TRANSLATE_NOOP("Pascal", "comparisons joined by and, or need parentheses, "
                                           "such as (a > 0) and (b > 0)");
    case Code::ConstantAssigned:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is a constant: it cannot be changed; declare a "
                                           "variable in var instead");
    case Code::ArrayNeedsIndex:
        // %1 stands here twice, so the array's name is given once and has to land in both places:
        // with a and i the example reads a[i].
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is an array: use one cell of it with an index, "
                                           "such as %1[%2]");
    case Code::NotAnArray:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is not an array: it takes no index");
    case Code::NotAProcedure:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is not a statement: assign it with := or "
                                           "write it with write");
    case Code::NotAFunction:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' gives no value: it can only stand as a "
                                           "statement of its own");
    case Code::LoopVariableAssigned:
        return QT_TRANSLATE_NOOP("Pascal", "the loop variable '%1' cannot be changed inside its "
                                           "for loop: use another variable, or a while loop");
    case Code::LoopVariableNotInteger:
        return QT_TRANSLATE_NOOP("Pascal", "the loop variable must be an integer variable, not "
                                           "%1");
    case Code::ConstantOutOfRange:
        // The arguments are the value, the type and its two bounds: 300 for a byte gives "the
        // value 300 is out of the range of byte (0..255)". ValueOutOfRange has the very same text,
        // so both share one translation; rewording just one of them splits it in two.
        return QT_TRANSLATE_NOOP("Pascal", "the value %1 is out of the range of %2 (%3..%4)");
    case Code::ConstantIndexOutOfBounds:
        // Word for word the text of IndexOutOfRange, with the same four arguments in the same
        // order.
        return QT_TRANSLATE_NOOP("Pascal", "the index %1 is outside the bounds of %2 (%3..%4)");
    case Code::ArrayTooLarge:
        return QT_TRANSLATE_NOOP("Pascal", "the array '%1' has %2 cells: at most %3 are allowed");
    case Code::TooManyCells:
        // Concerns the sum over the program's arrays, where ArrayTooLarge concerns one array:
        // arrays that each fit alone can still be too much together. The array named is the one
        // with which the sum is reached.
        return QT_TRANSLATE_NOOP("Pascal", "with the array '%1' the arrays have %2 cells in all: "
                                           "at most %3 are allowed in one program");
    case Code::EmptyBounds:
        // Bounds such as 5..1 are empty; equal bounds such as 3..3 are not, as they hold one cell.
        return QT_TRANSLATE_NOOP("Pascal", "the bounds %1..%2 are empty: the first bound must "
                                           "not be greater than the second");
    case Code::NotConstant:
        return QT_TRANSLATE_NOOP("Pascal", "a constant is needed here: use numbers and names "
                                           "from const");
    case Code::ConstantDivisionByZero:
        return QT_TRANSLATE_NOOP("Pascal", "division by zero: the divisor is the constant 0");
    case Code::ConstantOverflow:
        return QT_TRANSLATE_NOOP("Pascal", "the constant's value is too large: integers are "
                                           "computed from -9223372036854775808 to "
                                           "9223372036854775807");
    case Code::ReadNeedsInteger:
        return QT_TRANSLATE_NOOP("Pascal", "%1 reads into integer and real variables and array "
                                           "cells only");
    case Code::OutsideLoop:
        return QT_TRANSLATE_NOOP("Pascal", "%1 is allowed only inside a loop");
    case Code::ArgumentCount:
        // %2 is a model of the right call, not a count, so the reader sees what to write.
        return QT_TRANSLATE_NOOP("Pascal", "wrong number of arguments for %1: write it as %2");
    case Code::WidthNeedsInteger:
        return QT_TRANSLATE_NOOP("Pascal", "the width after ':' must be an integer");
    case Code::NotAType:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is not a type: declare it in type, or use "
                                           "integer or boolean");
    case Code::TooManyIndices:
        // %2 has to be a phrase that reads on after "is", not a bare number.
        return QT_TRANSLATE_NOOP("Pascal", "too many indices: '%1' is %2");
    case Code::DuplicateCaseLabel:
        return QT_TRANSLATE_NOOP("Pascal", "the value %1 is already a label of this case: each "
                                           "value may lead to one branch only");
    case Code::ValueCount:
        // The order is values given, array, values needed: two values for an array a of three
        // cells are passed as 2, a, 3.
        return QT_TRANSLATE_NOOP("Pascal", "the list in parentheses has %1 values, the array "
                                           "%2 needs %3: give one for each cell");
    case Code::RefusedEnumeration:
        // The example starts at 0 because the first name of a Pascal enumeration has the ordinal
        // 0.
        return QT_TRANSLATE_NOOP("Pascal", "enumerated types are not supported yet: use integer "
                                           "constants, such as const red = 0;");
    case Code::RefusedRoutineLater:
        return QT_TRANSLATE_NOOP("Pascal", "%1 is a standard routine that is not supported yet");
    case Code::RefusedOpenArray:
        return QT_TRANSLATE_NOOP("Pascal", "open arrays (array of ...) as parameters are not "
                                           "supported yet: declare the array's type in type and "
                                           "give the parameter that type");
    case Code::VarArgument:
        // A var parameter receives its argument's slot, not its value. An expression such as x + 1
        // has no slot that the routine could store into.
        return QT_TRANSLATE_NOOP("Pascal", "the parameter '%1' is var: pass a variable or a cell "
                                           "of an array, not a value");
    case Code::RoutineAssigned:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is a function: its result can be assigned only "
                                           "inside its own body");
    case Code::ForwardWithoutBody:
        return QT_TRANSLATE_NOOP("Pascal", "'%1' is declared forward, but its body never "
                                           "follows: declare it again with its statements");
    case Code::ExitValueOutsideFunction:
        return QT_TRANSLATE_NOOP("Pascal", "exit with a value is allowed only in a function");
    case Code::RefusedReal:
        return QT_TRANSLATE_NOOP("Pascal", "comp and currency are not supported: use real");
    case Code::RefusedString:
        return QT_TRANSLATE_NOOP("Pascal", "strings and characters are not supported as "
                                           "variables: write text only as 'quoted' text in write "
                                           "and writeln");
    case Code::RefusedStringValue:
        return QT_TRANSLATE_NOOP("Pascal", "text in quotes can only be written with write and "
                                           "writeln");
    case Code::RefusedRecord:
        return QT_TRANSLATE_NOOP("Pascal", "records are not supported: use an array for each "
                                           "field");
    case Code::RefusedSet:
        return QT_TRANSLATE_NOOP("Pascal", "sets are not supported: use an array of boolean");
    case Code::RefusedPointer:
        return QT_TRANSLATE_NOOP("Pascal", "pointers are not supported: use an array and an "
                                           "index");
    case Code::RefusedFile:
        return QT_TRANSLATE_NOOP("Pascal", "files are not supported: read the input with read "
                                           "and readln");
    case Code::RefusedGoto:
        return QT_TRANSLATE_NOOP("Pascal", "goto and labels are not supported: use while, "
                                           "repeat, break or continue");
    case Code::RefusedWith:
        return QT_TRANSLATE_NOOP("Pascal", "with is not supported: write the names in full");
    case Code::RefusedUnit:
        return QT_TRANSLATE_NOOP("Pascal", "the unit '%1' is not supported: only crt may be used");
    case Code::InvalidReal:
        return QT_TRANSLATE_NOOP("Pascal", "invalid floating-point operation: %1");
    case Code::RealOverflow:
        return QT_TRANSLATE_NOOP("Pascal", "floating-point overflow: the result is beyond the "
                                           "range of real");
    case Code::InputNotReal:
        // For reading a real; InputNotNumber is the one for integers. An input of 2.5 is a number
        // but not a whole one, so the two need different wording.
        return QT_TRANSLATE_NOOP("Pascal", "the input '%1' is not a number");
    case Code::IndexOutOfRange:
        return QT_TRANSLATE_NOOP("Pascal", "the index %1 is outside the bounds of %2 (%3..%4)");
    case Code::DivisionByZero:
        return QT_TRANSLATE_NOOP("Pascal", "division by zero");
    case Code::Overflow:
        // %1 is the true result, which lies outside 64 bits and so must come as text:
        // 9223372036854775807 + 1 is shown as 9223372036854775808.
        return QT_TRANSLATE_NOOP("Pascal", "integer overflow: the result %1 is outside "
                                           "-9223372036854775808..9223372036854775807, the "
                                           "range integers are computed in");
    case Code::ValueOutOfRange:
        return QT_TRANSLATE_NOOP("Pascal", "the value %1 is out of the range of %2 (%3..%4)");
    case Code::InputExhausted:
        return QT_TRANSLATE_NOOP("Pascal", "the input has run out: the program reads more numbers "
                                           "than were given");
    case Code::InputNotNumber:
        return QT_TRANSLATE_NOOP("Pascal", "the input '%1' is not a whole number");
    case Code::StepLimit:
        // The number of statements is an argument because a Machine can be given its own step
        // limit; kDefaultStepLimit is just the default.
        return QT_TRANSLATE_NOOP("Pascal", "the program has run %1 statements without ending: "
                                           "does the loop on line %2 ever end?");
    case Code::RecursionTooDeep:
        return QT_TRANSLATE_NOOP("Pascal", "recursion too deep: %1 calls are active at once; "
                                           "does the recursion ever reach its end?");
    case Code::OutputTooLarge:
        // The limit counts bytes, and kMostOutput sets it at 1024 * 1024, which is 1048576.
        return QT_TRANSLATE_NOOP("Pascal", "the program has written more than %1 bytes: does a "
                                           "loop never end?");
    case Code::EffectAssigned:
        // Not marked for translation, as it holds nothing but two places and Pascal's own sign.
        // The effects start here: they say what a statement did, as Step::effect carries it, while
        // a run-time error goes into Step::error.
        return "%1 := %2";
    case Code::EffectLoopEnds:
        return QT_TRANSLATE_NOOP("Pascal", "%1 := %2, loop ends");
    case Code::EffectLoopSkipped:
        // For a loop such as for i := 5 to 1 this gives "5..1 is empty".
        return QT_TRANSLATE_NOOP("Pascal", "%1..%2 is empty, the loop does not run");
    case Code::EffectTrue:
        // True and false have a sentence each, so the result is translated with its sentence and
        // no untranslated word has to be passed as an argument.
        return QT_TRANSLATE_NOOP("Pascal", "%1: %2 is true");
    case Code::EffectCase:
        return QT_TRANSLATE_NOOP("Pascal", "%1 is %2: the branch on line %3");
    case Code::EffectCaseElse:
        return QT_TRANSLATE_NOOP("Pascal", "%1 is %2: no label has it, so the else branch");
    case Code::EffectCaseNone:
        // The three case effects exclude one another. With labels 1 and 2, a value of 2 leads to
        // EffectCase with its branch's line; a value of 7 leads to EffectCaseElse if there is an
        // else, and to this one if there is none.
        return QT_TRANSLATE_NOOP("Pascal", "%1 is %2: no label has it, nothing is done");
    case Code::EffectFalse:
        return QT_TRANSLATE_NOOP("Pascal", "%1: %2 is false");
    case Code::EffectWrite:
        return QT_TRANSLATE_NOOP("Pascal", "write %1");
    case Code::EffectWriteLine:
        return QT_TRANSLATE_NOOP("Pascal", "write %1 and end the line");
    case Code::EffectNewLine:
        // Separate from EffectWriteLine because a writeln without items has no text for %1, which
        // would leave a gap in that sentence.
        return QT_TRANSLATE_NOOP("Pascal", "end the line");
    case Code::EffectRead:
        return QT_TRANSLATE_NOOP("Pascal", "read %1");
    case Code::EffectReadLine:
        return QT_TRANSLATE_NOOP("Pascal", "read %1 and skip to the next line");
    case Code::EffectSkipLine:
        // For a readln without variables: there is nothing to name, yet the rest of the input line
        // is still passed over.
        return QT_TRANSLATE_NOOP("Pascal", "skip to the next line of the input");
    case Code::EffectRandomize:
        return QT_TRANSLATE_NOOP("Pascal", "the random numbers start afresh");
    case Code::EffectClear:
        // Concerns the window's screen; the output written so far is kept.
        return QT_TRANSLATE_NOOP("Pascal", "clear the screen");
    case Code::EffectBreak:
        return QT_TRANSLATE_NOOP("Pascal", "leave the loop");
    case Code::EffectContinue:
        return QT_TRANSLATE_NOOP("Pascal", "go on with the loop's next pass");
    case Code::EffectExit:
        // For an exit in the program's own statements. In a routine exit leaves just that routine,
        // which EffectLeave names.
        return QT_TRANSLATE_NOOP("Pascal", "end the program");
    case Code::EffectLeave:
        return QT_TRANSLATE_NOOP("Pascal", "leave %1");
    case Code::EffectCall:
        return QT_TRANSLATE_NOOP("Pascal", "call %1");
    case Code::EffectReturn:
        return QT_TRANSLATE_NOOP("Pascal", "%1 returns %2");
    case Code::EffectReturnProcedure:
        // A procedure has no value to show, just as Step::returned is empty for it, so it cannot
        // use the pattern with %2.
        return QT_TRANSLATE_NOOP("Pascal", "%1 returns");
    case Code::EffectEnd:
        return QT_TRANSLATE_NOOP("Pascal", "the program ends");
    }
    // Reached when a code has no case above. The empty text is still a valid string, so a
    // std::string can be made from it, which a null pointer would not allow; the message then
    // simply shows no words.
    return "";
}

// Takes the pattern and not the code, so the caller can pass a translated pattern. A translation
// may put the places in another order, since they are numbered, but it must keep the same numbers.
// The work is left to the lesson's own fill, so both kinds of text follow one rule for places.
std::string Message::fill(const std::string& pattern, const std::vector<std::string>& args) {
    return lesson::Words::fill(pattern, args);
}

} // namespace pascal
