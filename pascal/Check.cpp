/*
 * Takes source text through reading, lexing, parsing, name checking and lowering, stopping at the
 * first stage that reports errors, so result.program stays null unless every stage passed.
 */
#include "Checker.h"
#include "Lowering.h"
#include "Program.h"

namespace pascal {

Checking check(std::string_view bytes) {
    SourceReading reading = readSource(bytes);
    if (!reading.ok())
        return {nullptr, {*reading.error}};
    return check(std::move(reading.source));
}

Checking check(Source source) {
    Checking result;
    Lexing lexing = lex(source);
    if (lexing.error) {
        result.errors.push_back(*lexing.error);
        return result;
    }
    Parsing parsing = parse(lexing.tokens);
    if (parsing.error) {
        result.errors.push_back(*parsing.error);
        return result;
    }
    // Routines keep pointers into the syntax tree, so it is moved into its final home before
    // checkNames().
    auto program = std::make_shared<Program>();
    program->source = std::move(source);
    program->syntax = std::move(parsing.program);
    result.errors = checkNames(*program);
    if (!result.errors.empty())
        return result;
    lower(*program);
    result.program = std::move(program);
    return result;
}

} // namespace pascal
