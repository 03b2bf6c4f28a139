#pragma once

#include <string>
#include <vector>

// The language's words for people are data, as the demonstration's phrases are: a code, the texts
// that fill its pattern's numbered places, and where in the program it belongs. ui/ and app/
// translate the pattern in the context "Pascal" and fill it; the core fills the English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace pascal {

enum class Code {
    // Reading the file.
    FileTooLarge,
    TooManyLines,
    LineTooLong,
    BinaryFile,
    // Words and punctuation.
    UnterminatedComment,
    UnterminatedString,
    UnexpectedCharacter,
    NonLatinLetter,
    NotCp1251,
    SemicolonBeforeElse,
    NumberTooLarge,
    Expected,
    TooDeep,
    // Names and types.
    UnknownName,
    UnknownNameSuggestion,
    UnknownType,
    Duplicate,
    TypeMismatch,
    OperandTypes,
    ComparisonNeedsParentheses,
    ConstantAssigned,
    ArrayNeedsIndex,
    NotAnArray,
    NotAProcedure,
    NotAFunction,
    LoopVariableAssigned,
    LoopVariableNotInteger,
    ConstantOutOfRange,
    ConstantIndexOutOfBounds,
    ArrayTooLarge,
    TooManyCells,
    EmptyBounds,
    NotConstant,
    ConstantDivisionByZero,
    ConstantOverflow,
    ReadNeedsInteger,
    OutsideLoop,
    ArgumentCount,
    WidthNeedsInteger,
    VarArgument,
    RoutineAssigned,
    ForwardWithoutBody,
    ExitValueOutsideFunction,
    NotAType,
    TooManyIndices,
    DuplicateCaseLabel,
    ValueCount,
    // Features the school subset leaves out, each saying what to do instead.
    RefusedOpenArray,
    RefusedReal,
    RefusedEnumeration,
    RefusedRoutineLater,
    RefusedString,
    RefusedStringValue,
    RefusedRecord,
    RefusedSet,
    RefusedPointer,
    RefusedFile,
    RefusedGoto,
    RefusedWith,
    RefusedUnit,
    // Run-time errors.
    InvalidReal,
    RealOverflow,
    InputNotReal,
    IndexOutOfRange,
    DivisionByZero,
    Overflow,
    ValueOutOfRange,
    InputExhausted,
    InputNotNumber,
    StepLimit,
    RecursionTooDeep,
    OutputTooLarge,
    // What a step did.
    EffectAssigned,
    EffectLoopEnds,
    EffectLoopSkipped,
    EffectTrue,
    EffectCase,
    EffectCaseElse,
    EffectCaseNone,
    EffectFalse,
    EffectWrite,
    EffectWriteLine,
    EffectNewLine,
    EffectRead,
    EffectReadLine,
    EffectSkipLine,
    EffectRandomize,
    EffectClear,
    EffectBreak,
    EffectContinue,
    EffectExit,
    EffectLeave,
    EffectCall,
    EffectReturn,
    EffectReturnProcedure,
    EffectEnd,
};

// The English pattern of a code, with %1, %2, ... for its arguments.
const char* patternOf(Code code);

struct Message {
    Code code = Code::Expected;
    std::vector<std::string> args;
    // 1-based; 0 when the message concerns the whole file.
    int line = 0;
    int column = 0;

    // The pattern as it stands, its places filled.
    std::string english() const { return fill(patternOf(code), args); }
    // Replaces %1 to %9 by the texts given; every other % stays.
    static std::string fill(const std::string& pattern, const std::vector<std::string>& args);

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace pascal
