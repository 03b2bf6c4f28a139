/*
 * Turns the tokens of one program into its syntax tree by recursive descent, or into the message
 * of the first mistake met. parse() runs a Parser over the list: program() reads the header and
 * the declarations, then the statements, and these go down through expression(), additive(),
 * term() and factor() for their values. The methods share one position, m_at, which moves only
 * forward, and they choose a branch from the current token and at times the one after it. Nesting
 * depth travels down as an argument, while the height of an expression is kept in its nodes. A
 * mistake throws Stop from wherever it is found, which abandons the tree built so far.
 */
#include "Reals.h"
#include "Syntax.h"

#include <algorithm>
#include <utility>

namespace pascal {

namespace {

// Bounds the recursion, so that deeply nested source ends in a message and not in a stack
// overflow. A begin inside a begin costs one level, a pair of parentheses two: in x := ((1))
// directly in the main body, expression() runs at depths 1, 3 and 5, so 49 pairs pass and the 50th
// stops.
constexpr int kDeepest = 100;
// Bounds the height of an expression tree, which depth doesn't see: 1 + 1 + 1 + ... is read by a
// loop at one depth, yet each operator puts another node on top. Whatever walks the tree
// recursively, even its destruction, goes that far down.
constexpr int kTallest = 1000;

// Thrown at any depth and caught in parse(), so the methods between need not test for failure or
// pass it back.
struct Stop {
    Message message;
};

// The token list must not be empty, since current() reads it without a check, and it must outlive
// the parser, which keeps a reference to it.
class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    // Reads the whole program up to the dot after its last end; tokens after that dot are not
    // looked at. The names in the program header are checked for form and then dropped.
    ProgramSyntax program() {
        ProgramSyntax result;
        if (accept(Tok::Program)) {
            expectName();
            if (accept(Tok::LeftParen)) {
                expectName();
                while (accept(Tok::Comma))
                    expectName();
                expect(Tok::RightParen);
            }
            expect(Tok::Semicolon);
        }
        // A unit other than crt is refused, and crt itself leaves no trace in the tree.
        if (accept(Tok::Uses)) {
            do {
                const Token& unit = expectName();
                if (unit.key != "crt")
                    stop(Code::RefusedUnit, {std::string(unit.text)}, unit);
            } while (accept(Tok::Comma));
            expect(Tok::Semicolon);
        }
        declarations(result, 0);
        if (current().kind != Tok::Begin)
            stop(Code::Expected, {"'begin'", describe(current())}, current());
        result.body = compound(0);
        // compound() has just taken the closing end, so it is the token before the current one.
        // This must be read before the dot is taken, as m_at moves on then.
        const Token& last = m_tokens[m_at - 1];
        result.body->finalEnd = {last.line, last.column, last.begin, last.end};
        expect(Tok::Dot);
        return result;
    }

private:
    // Takes the sections in any order and any number of times, and returns at the first token that
    // opens none of them; the caller then insists on begin. Each const, var or type word needs at
    // least one declaration and goes on while an identifier follows. The depth grows only through
    // nested routines.
    void declarations(Block& block, int depth) {
        while (true) {
            const Token& t = current();
            if (t.kind == Tok::Const) {
                advance();
                do
                    constant(block);
                while (current().kind == Tok::Identifier);
            } else if (t.kind == Tok::Var) {
                advance();
                do
                    variables(block);
                while (current().kind == Tok::Identifier);
            } else if (t.kind == Tok::Type) {
                advance();
                do
                    typeDecl(block);
                while (current().kind == Tok::Identifier);
            } else if (t.kind == Tok::Label) {
                stop(Code::RefusedGoto, {}, t);
            } else if (t.kind == Tok::Procedure || t.kind == Tok::Function) {
                routine(block, depth);
            } else {
                break;
            }
        }
    }

    // Reads a heading and then either the word forward or the routine's own declarations and body.
    // Nested routines come back here through declarations() one level deeper, which is what
    // deeper() counts.
    void routine(Block& block, int depth) {
        deeper(depth);
        auto r = std::make_unique<RoutineSyntax>();
        r->function = current().kind == Tok::Function;
        advance();
        const Token& name = expectName();
        r->name = name.text;
        r->key = name.key;
        r->place = placeOf(name);
        // Parentheses with nothing in them are accepted and give no parameters, the same as
        // leaving them out.
        if (accept(Tok::LeftParen)) {
            if (current().kind != Tok::RightParen) {
                do
                    parameters(*r);
                while (accept(Tok::Semicolon));
            }
            expect(Tok::RightParen);
        }
        if (r->function) {
            expect(Tok::Colon);
            r->result = typeSpec(depth + 1);
        }
        expect(Tok::Semicolon);
        // The word forward arrives as an ordinary identifier, so it is known by its key. Such a
        // routine gets the forward flag and keeps an empty body pointer.
        if (current().kind == Tok::Identifier && current().key == "forward") {
            advance();
            expect(Tok::Semicolon);
            r->forward = true;
        } else {
            declarations(*r, depth + 1);
            if (current().kind != Tok::Begin)
                stop(Code::Expected, {"'begin'", describe(current())}, current());
            r->body = compound(depth + 1);
            const Token& last = m_tokens[m_at - 1];
            r->body->finalEnd = {last.line, last.column, last.begin, last.end};
            expect(Tok::Semicolon);
        }
        // The order list keeps the sequence of declarations across the separate lists by kind and
        // index. The size is the index of the new entry only while it is taken before push_back:
        // the first routine gets 0.
        block.order.emplace_back(DeclKind::Routine, block.routines.size());
        block.routines.push_back(std::move(r));
    }

    // Reads one group, such as var a, b: integer, and gives each name its own entry with the
    // group's mode. The entries share one type object, so a change made through one would show in
    // the others.
    void parameters(RoutineSyntax& r) {
        ParamSyntax::Mode mode = ParamSyntax::Mode::Value;
        if (accept(Tok::Var))
            mode = ParamSyntax::Mode::Var;
        else if (accept(Tok::Const))
            mode = ParamSyntax::Mode::Const;
        std::vector<const Token*> names{&expectName()};
        while (accept(Tok::Comma))
            names.push_back(&expectName());
        expect(Tok::Colon);
        // Tested before typeSpec(), which would otherwise accept an array with bounds here. A type
        // that doesn't begin with an identifier, such as 1..5, is stopped by the next test.
        if (current().kind == Tok::Array)
            stop(Code::RefusedOpenArray, {}, current());
        if (current().kind != Tok::Identifier)
            stop(Code::Expected,
                 {QT_TRANSLATE_NOOP("Pascal", "the name of a type"), describe(current())},
                 current());
        auto type = typeSpec();
        for (const Token* name : names)
            r.params.push_back({mode, std::string(name->text), name->key, placeOf(*name), type});
    }

    const Token& current() const { return m_tokens[m_at]; }
    // At the last token there is nothing further, so that token itself is returned.
    const Token& ahead() const {
        return m_at + 1 < m_tokens.size() ? m_tokens[m_at + 1] : m_tokens.back();
    }
    // Stays on the last token, so current() remains valid however often this is called. A loop
    // must therefore have a way out at the end of the file and not count on the position moving.
    void advance() {
        if (m_at + 1 < m_tokens.size())
            ++m_at;
    }
    // Moves on only when the kind matches; otherwise the position is untouched and another branch
    // can try the same token.
    bool accept(Tok kind) {
        if (current().kind != kind)
            return false;
        advance();
        return true;
    }

    [[noreturn]] void stop(Code code, std::vector<std::string> args, const Token& at) {
        throw Stop{{code, std::move(args), at.line, at.column}};
    }

    // Returns the token it took, not the one now current. The reference points into the token
    // list, so it stays good after the position moves.
    const Token& expect(Tok kind) {
        const Token& t = current();
        if (t.kind != kind)
            refuseOr(Code::Expected, {spelling(kind), describe(t)}, t);
        advance();
        return t;
    }

    // A refused feature's own message says more than "expected".
    [[noreturn]] void refuseOr(Code code, std::vector<std::string> args, const Token& t) {
        switch (t.kind) {
        case Tok::Goto:
        case Tok::Label:
            stop(Code::RefusedGoto, {}, t);
        case Tok::With:
            stop(Code::RefusedWith, {}, t);
        case Tok::Caret:
        case Tok::At:
        case Tok::Nil:
            stop(Code::RefusedPointer, {}, t);
        case Tok::In:
            stop(Code::RefusedSet, {}, t);
        default:
            stop(code, std::move(args), t);
        }
    }

    const Token& expectName() {
        const Token& t = current();
        if (t.kind != Tok::Identifier)
            refuseOr(Code::Expected, {spelling(Tok::Identifier), describe(t)}, t);
        advance();
        return t;
    }

    static Place placeOf(const Token& t) { return {t.line, t.column, t.begin, t.end}; }
    // Ends the span at the last token taken, so it must be called after the construct's last token
    // is consumed and before anything further is read.
    void finish(Place& place) const { place.end = m_tokens[m_at > 0 ? m_at - 1 : 0].end; }

    // Depth 100 still passes and 101 stops. The message points at the token reached, not at the
    // start of the nesting.
    void deeper(int depth) const {
        if (depth > kDeepest)
            throw Stop{{Code::TooDeep, {}, current().line, current().column}};
    }

    // With a type the value goes to initial and may be a list; without one it goes to value and is
    // a single expression. So exactly one of the two forms is filled.
    void constant(Block& program) {
        const Token& name = expectName();
        ConstDecl decl{std::string(name.text), name.key, placeOf(name), nullptr, nullptr, {}};
        if (accept(Tok::Colon)) {
            decl.type = typeSpec();
            expect(Tok::Equal);
            decl.initial = constValue(decl.type.get(), 0, 0);
        } else {
            expect(Tok::Equal);
            decl.value = expression(0);
        }
        expect(Tok::Semicolon);
        program.order.emplace_back(DeclKind::Constant, program.constants.size());
        program.constants.push_back(std::move(decl));
    }

    // An array's value is a list in parentheses, one item a cell or a row. A type's name may
    // stand for an array, so its value may be a list too.
    ConstValue constValue(const TypeSyntax* type, std::size_t dimension, int depth) {
        deeper(depth);
        ConstValue value;
        value.place = placeOf(current());
        // The type is null for the items of a list whose own type is only a name: its shape is not
        // known here, so each item may be a list again. For a name such as integer a parenthesis
        // begins an expression, as in (1 + 2) * 3.
        const bool list = !type || type->kind == TypeSyntax::Kind::Array ||
                          (type->kind == TypeSyntax::Kind::Named && !isOrdinalName(type->key));
        if (list && current().kind == Tok::LeftParen) {
            advance();
            const bool array = type && type->kind == TypeSyntax::Kind::Array;
            // While dimensions remain, an item is a row of the same type. For array[1..2, 1..3] of
            // integer, the outer list is at dimension 0, and 0 + 1 < 2, so its items are read with
            // the same type at dimension 1. There 1 + 1 < 2 fails, so the items are cells of the
            // element type, starting again from 0.
            const bool row = array && dimension + 1 < type->indices.size();
            const TypeSyntax* inner = !array ? nullptr : row ? type : type->element.get();
            do
                value.items.push_back(constValue(inner, row ? dimension + 1 : 0, depth + 1));
            while (accept(Tok::Comma));
            expect(Tok::RightParen);
        } else {
            value.value = expression(depth + 1);
        }
        finish(value.place);
        return value;
    }

    // Tells constValue() which type names cannot stand for an array. It goes by the key alone and
    // doesn't consider whether the program has declared the name anew.
    static bool isOrdinalName(const std::string& key) {
        for (const char* name : {"integer", "longint", "byte", "word", "shortint", "smallint",
                                 "cardinal", "int64", "boolean"})
            if (key == name)
                return true;
        return false;
    }

    void typeDecl(Block& program) {
        const Token& name = expectName();
        expect(Tok::Equal);
        TypeDecl decl{std::string(name.text), name.key, placeOf(name), typeSpec()};
        expect(Tok::Semicolon);
        program.order.emplace_back(DeclKind::Type, program.types.size());
        program.types.push_back(std::move(decl));
    }

    // Reads one line such as a, b: integer; and makes a variable and an order entry for each name.
    // The type object is shared between them.
    void variables(Block& program) {
        std::vector<const Token*> names{&expectName()};
        while (accept(Tok::Comma))
            names.push_back(&expectName());
        expect(Tok::Colon);
        auto type = typeSpec();
        // An initial value, as in x: integer = 5, is not taken; the message asks for the semicolon
        // in its place.
        if (current().kind == Tok::Equal)
            stop(Code::Expected, {"';'", describe(current())}, current());
        expect(Tok::Semicolon);
        for (const Token* name : names) {
            program.order.emplace_back(DeclKind::Variable, program.variables.size());
            program.variables.push_back({std::string(name->text), name->key, placeOf(*name), type});
        }
    }

    // A name stands for a type unless an operator or .. follows it, as in n - 1..n.
    bool namedTypeAhead() const {
        if (current().kind != Tok::Identifier)
            return false;
        // The parenthesis is here because a bound may begin with a call, as in ord(c)..9. The
        // other kinds continue an expression that is the lower bound of a range.
        switch (ahead().kind) {
        case Tok::DotDot:
        case Tok::Plus:
        case Tok::Minus:
        case Tok::Star:
        case Tok::Slash:
        case Tok::Div:
        case Tok::Mod:
        case Tok::Shl:
        case Tok::Shr:
        case Tok::And:
        case Tok::Or:
        case Tok::Xor:
        case Tok::LeftParen:
            return false;
        default:
            return true;
        }
    }

    // Chooses between an array, a named type and a range from the first one or two tokens. The
    // word packed is accepted and left out of the tree, though the span begins at it.
    TypeSyntaxPtr typeSpec(int depth = 0) {
        deeper(depth);
        auto declared = std::make_shared<TypeSyntax>();
        declared->place = placeOf(current());
        accept(Tok::Packed);
        const Token& t = current();
        if (t.kind == Tok::Array) {
            advance();
            if (current().kind == Tok::Of)
                stop(Code::Expected, {"'['", describe(current())}, current());
            expect(Tok::LeftBracket);
            declared->kind = TypeSyntax::Kind::Array;
            do
                declared->indices.push_back(indexType(depth + 1));
            while (accept(Tok::Comma));
            expect(Tok::RightBracket);
            expect(Tok::Of);
            declared->element = typeSpec(depth + 1);
        } else if (namedTypeAhead()) {
            simpleType(t);
            declared->name = t.text;
            declared->key = t.key;
            advance();
        } else if (t.kind == Tok::Identifier || t.kind == Tok::Integer || t.kind == Tok::Minus ||
                   t.kind == Tok::Plus || t.kind == Tok::LeftParen || t.kind == Tok::String) {
            // Outside an index a leading parenthesis is taken for a list of names, so a lower
            // bound cannot start with one here.
            if (t.kind == Tok::LeftParen)
                stop(Code::RefusedEnumeration, {}, t);
            declared->kind = TypeSyntax::Kind::Subrange;
            // No expression level takes .. as an operator, so the lower bound ends just before it
            // by itself.
            declared->low = expression(depth + 1);
            expect(Tok::DotDot);
            declared->high = expression(depth + 1);
        } else {
            complexType(t);
        }
        finish(declared->place);
        return declared;
    }

    // A lone name followed by a comma or a bracket is a type, as in array[boolean]. Anything else
    // must be a range, and unlike in typeSpec() its lower bound may start with a parenthesis, as
    // in array[(n + 1)..9].
    TypeSyntaxPtr indexType(int depth) {
        if (current().kind == Tok::Identifier &&
            (ahead().kind == Tok::Comma || ahead().kind == Tok::RightBracket))
            return typeSpec(depth);
        auto range = std::make_shared<TypeSyntax>();
        range->kind = TypeSyntax::Kind::Subrange;
        range->place = placeOf(current());
        range->low = expression(depth);
        expect(Tok::DotDot);
        range->high = expression(depth);
        finish(range->place);
        return range;
    }

    // Reached when no branch of typeSpec() fits, so it always throws; the cases choose the more
    // telling message.
    [[noreturn]] void complexType(const Token& t) {
        switch (t.kind) {
        case Tok::Record:
            stop(Code::RefusedRecord, {}, t);
        case Tok::Set:
            stop(Code::RefusedSet, {}, t);
        case Tok::Caret:
            stop(Code::RefusedPointer, {}, t);
        case Tok::File:
            stop(Code::RefusedFile, {}, t);
        case Tok::StringWord:
            stop(Code::RefusedString, {}, t);
        default:
            refuseOr(Code::Expected, {QT_TRANSLATE_NOOP("Pascal", "a type"), describe(t)}, t);
        }
    }

    // Refuses the types still left out; any other name the checker looks up.
    void simpleType(const Token& t) {
        const std::string& k = t.key;
        if (k == "comp" || k == "currency")
            stop(Code::RefusedReal, {}, t);
        if (k == "ansistring" || k == "shortstring" || k == "widechar" || k == "unicodestring" ||
            k == "widestring")
            stop(Code::RefusedString, {}, t);
        if (k == "text" || k == "textfile")
            stop(Code::RefusedFile, {}, t);
    }

    StmtPtr compound(int depth) {
        deeper(depth);
        auto stmt = std::make_unique<Stmt>();
        stmt->kind = StmtKind::Compound;
        stmt->place = placeOf(current());
        expect(Tok::Begin);
        sequence(stmt->body, Tok::End, depth);
        expect(Tok::End);
        finish(stmt->place);
        return stmt;
    }

    // Reads statements up to the closing word and leaves that word for the caller. The body gets
    // at least one statement: begin end gives one empty statement, and begin a; end gives a and
    // then an empty one, because a statement is read after every semicolon.
    void sequence(std::vector<StmtPtr>& body, Tok closing, int depth) {
        body.push_back(statement(depth + 1));
        while (true) {
            if (accept(Tok::Semicolon)) {
                body.push_back(statement(depth + 1));
                continue;
            }
            if (current().kind == closing)
                return;
            // In if a then b; else c the semicolon ends the if, the else then yields an empty
            // statement without being taken, and the position is still on it here.
            if (current().kind == Tok::Else)
                stop(Code::SemicolonBeforeElse, {}, current());
            // At the end of the program it is the closing word that is lacking, so the message
            // names end or until and not a semicolon.
            if (current().kind == Tok::Dot || current().kind == Tok::EndOfFile)
                stop(Code::Expected, {spelling(closing), describe(current())}, current());
            refuseOr(Code::Expected, {"';'", describe(current())}, current());
        }
    }

    // Apart from an empty statement, which consumes nothing, and a compound, which compound()
    // completes itself, the cases fall out to the common finish() at the bottom.
    StmtPtr statement(int depth) {
        deeper(depth);
        const Token& t = current();
        auto stmt = std::make_unique<Stmt>();
        stmt->place = placeOf(t);
        switch (t.kind) {
        // These tokens belong to the enclosing construct and must not be advanced over, or it
        // would lose its separator or closing word. The empty statement takes the place of that
        // token.
        case Tok::Semicolon:
        case Tok::End:
        case Tok::Until:
        case Tok::Else:
            stmt->kind = StmtKind::Empty;
            return stmt;
        case Tok::Begin:
            return compound(depth);
        case Tok::If: {
            advance();
            stmt->kind = StmtKind::If;
            stmt->condition = expression(depth);
            expect(Tok::Then);
            // The header spans from if to then. It must be set before the branch is read, since
            // finish() uses the last token taken. The loops and case do the same.
            stmt->header = stmt->place;
            finish(stmt->header);
            stmt->body.push_back(statement(depth + 1));
            // An else goes to the nearest if, because the inner call sees it first. The second
            // entry of the body is the else branch, and its absence means there is none.
            if (accept(Tok::Else))
                stmt->body.push_back(statement(depth + 1));
            break;
        }
        case Tok::For: {
            advance();
            stmt->kind = StmtKind::For;
            stmt->target = name(expectName());
            expect(Tok::Assign);
            stmt->value = expression(depth);
            // Both words are left in place by this test and taken by the one advance() that
            // follows.
            if (current().kind == Tok::Downto)
                stmt->downto = true;
            else if (current().kind != Tok::To)
                stop(Code::Expected, {"'to'", describe(current())}, current());
            advance();
            stmt->limit = expression(depth);
            expect(Tok::Do);
            stmt->header = stmt->place;
            finish(stmt->header);
            stmt->body.push_back(statement(depth + 1));
            break;
        }
        case Tok::While:
            advance();
            stmt->kind = StmtKind::While;
            stmt->condition = expression(depth);
            expect(Tok::Do);
            stmt->header = stmt->place;
            finish(stmt->header);
            stmt->body.push_back(statement(depth + 1));
            break;
        case Tok::Repeat:
            advance();
            stmt->kind = StmtKind::Repeat;
            // Repeat needs no begin: the sequence runs until the word until, whose place then
            // grows to cover the condition as well.
            sequence(stmt->body, Tok::Until, depth);
            stmt->until = placeOf(current());
            expect(Tok::Until);
            stmt->condition = expression(depth);
            finish(stmt->until);
            break;
        case Tok::Case:
            caseStatement(*stmt, depth);
            break;
        case Tok::Identifier:
            simple(*stmt, depth);
            break;
        case Tok::Integer:
            // A number and a colon form a label for goto, so that message is given; any other
            // number falls through to the general one.
            if (ahead().kind == Tok::Colon)
                stop(Code::RefusedGoto, {}, t);
            [[fallthrough]];
        default:
            refuseOr(Code::Expected, {QT_TRANSLATE_NOOP("Pascal", "a statement"), describe(t)}, t);
        }
        finish(stmt->place);
        return stmt;
    }

    // Each arm holds its labels as pairs of low and high, with high null for a single value: 1,
    // 3..5: gives (1, null) and (3, 5). The statements after else go to the body, and hasElse is
    // set for them.
    void caseStatement(Stmt& stmt, int depth) {
        advance();
        stmt.kind = StmtKind::Case;
        stmt.condition = expression(depth);
        expect(Tok::Of);
        stmt.header = stmt.place;
        finish(stmt.header);
        while (current().kind != Tok::Else && current().kind != Tok::End) {
            CaseArm arm;
            do {
                auto low = expression(depth + 1);
                ExprPtr high;
                if (accept(Tok::DotDot))
                    high = expression(depth + 1);
                arm.labels.emplace_back(std::move(low), std::move(high));
            } while (accept(Tok::Comma));
            expect(Tok::Colon);
            arm.body = statement(depth + 1);
            stmt.arms.push_back(std::move(arm));
            // The semicolon after the last arm is optional. Without one no further arm can follow,
            // so only else or end is accepted next.
            if (!accept(Tok::Semicolon))
                break;
        }
        if (stmt.arms.empty())
            stop(Code::Expected, {QT_TRANSLATE_NOOP("Pascal", "a case label"), describe(current())},
                 current());
        if (accept(Tok::Else)) {
            stmt.hasElse = true;
            sequence(stmt.body, Tok::End, depth);
        }
        expect(Tok::End);
    }

    // The token after the name decides: := or [ makes an assignment, anything else a call. Whether
    // the name is really a procedure is not tested here.
    void simple(Stmt& stmt, int depth) {
        const Token& t = current();
        if (ahead().kind == Tok::Assign || ahead().kind == Tok::LeftBracket) {
            stmt.kind = StmtKind::Assign;
            stmt.target = reference(depth);
            if (current().kind == Tok::Equal)
                stop(Code::Expected, {"':='", describe(current())}, current());
            expect(Tok::Assign);
            stmt.value = expression(depth);
            return;
        }
        advance();
        // Catches x = 5, where the writer most likely wanted an assignment, before it is read as a
        // call of x.
        if (current().kind == Tok::Equal)
            stop(Code::Expected, {"':='", describe(current())}, current());
        stmt.kind = StmtKind::Call;
        stmt.name = t.text;
        stmt.key = t.key;
        if (accept(Tok::LeftParen)) {
            // Keeps p() apart from p, as both leave the items empty.
            stmt.parenthesised = true;
            if (current().kind != Tok::RightParen) {
                do {
                    WriteItem item;
                    item.value = expression(depth);
                    // A width and decimals, as in x:8:2, are read for any call, whatever its name;
                    // decimals are possible only after a width.
                    if (accept(Tok::Colon)) {
                        item.width = expression(depth);
                        if (accept(Tok::Colon))
                            item.decimals = expression(depth);
                    }
                    stmt.items.push_back(std::move(item));
                } while (accept(Tok::Comma));
            }
            expect(Tok::RightParen);
        }
    }

    ExprPtr name(const Token& t) {
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Name;
        e->place = placeOf(t);
        e->name = t.text;
        e->key = t.key;
        return e;
    }

    // Reads a name with any indices, and gathers them all in one node, so the number of args is
    // the number of indices and not of bracket pairs.
    ExprPtr reference(int depth) {
        auto e = name(expectName());
        // a[i, j] and a[i][j] are the same cell.
        while (accept(Tok::LeftBracket)) {
            e->kind = ExprKind::Index;
            do
                e->args.push_back(expression(depth + 1));
            while (accept(Tok::Comma));
            expect(Tok::RightBracket);
        }
        // A dot counts as a field only when a name follows it; otherwise it is left for the
        // caller.
        if (current().kind == Tok::Dot && ahead().kind == Tok::Identifier)
            stop(Code::RefusedRecord, {}, current());
        if (current().kind == Tok::Caret)
            stop(Code::RefusedPointer, {}, current());
        finish(e->place);
        measure(*e);
        return e;
    }

    // Looks for and, or or xor that can be reached without entering parentheses, a call or an
    // index. Parentheses stop the search because the writer has already made the grouping plain.
    static bool logicalAtTop(const Expr& e) {
        return !e.parenthesised && e.kind == ExprKind::Binary &&
               (e.op == Tok::And || e.op == Tok::Or || e.op == Tok::Xor ||
                logicalAtTop(*e.args[0]) || logicalAtTop(*e.args[1]));
    }

    // Makes a node one higher than its highest child. The children must be in args already, with
    // their own heights set, which holds because nodes are built from the leaves up.
    void measure(Expr& e) const {
        for (const auto& arg : e.args)
            e.height = std::max(e.height, arg->height + 1);
        if (e.height > kTallest)
            throw Stop{{Code::TooDeep, {}, e.place.line, e.place.column}};
    }

    ExprPtr binary(Tok op, ExprPtr left, ExprPtr right) {
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Binary;
        e->op = op;
        // The span starts with the left operand, so it is copied before the pointer is moved away.
        // It ends at the last token taken, which is right because the right operand has been read
        // by now.
        e->place = left->place;
        e->args.push_back(std::move(left));
        e->args.push_back(std::move(right));
        finish(e->place);
        measure(*e);
        return e;
    }

    // The lowest level of precedence, with at most one comparison: in a < b < c the second < is
    // left for the caller to refuse.
    ExprPtr expression(int depth) {
        deeper(depth);
        auto left = additive(depth + 1);
        if (current().kind == Tok::In)
            stop(Code::RefusedSet, {}, current());
        if (!relational(current().kind))
            return left;
        const Tok op = current().kind;
        advance();
        auto right = additive(depth + 1);
        // As and binds tighter than a comparison, x > 0 and y > 0 reads as x > (0 and y), with the
        // second > left over. A logical operator in either operand tells this case from a plain
        // chain of comparisons.
        if (relational(current().kind) && (logicalAtTop(*left) || logicalAtTop(*right)))
            stop(Code::ComparisonNeedsParentheses, {}, current());
        return binary(op, std::move(left), std::move(right));
    }

    // Builds to the left: 10 - 4 - 3 becomes (10 - 4) - 3, which is 3. The loop doesn't deepen the
    // recursion, so measure() is what limits a long chain.
    ExprPtr additive(int depth) {
        auto left = term(depth);
        while (current().kind == Tok::Plus || current().kind == Tok::Minus ||
               current().kind == Tok::Or || current().kind == Tok::Xor) {
            const Tok op = current().kind;
            advance();
            left = binary(op, std::move(left), term(depth));
        }
        return left;
    }

    // The operator and stands on the level of multiplication, and or on that of addition, so a or
    // b and c groups as a or (b and c).
    ExprPtr term(int depth) {
        auto left = factor(depth);
        while (current().kind == Tok::Star || current().kind == Tok::Div ||
               current().kind == Tok::Mod || current().kind == Tok::And ||
               current().kind == Tok::Slash || current().kind == Tok::Shl ||
               current().kind == Tok::Shr) {
            const Tok op = current().kind;
            advance();
            left = binary(op, std::move(left), factor(depth));
        }
        return left;
    }

    ExprPtr factor(int depth) {
        deeper(depth);
        const Token& t = current();
        auto e = std::make_unique<Expr>();
        e->place = placeOf(t);
        switch (t.kind) {
        case Tok::Integer:
            e->kind = ExprKind::Number;
            e->value = t.value;
            advance();
            break;
        case Tok::Real: {
            e->kind = ExprKind::RealNumber;
            int code = 0;
            e->real = valExtended(t.text, code);
            e->extended = true;
            advance();
            break;
        }
        case Tok::String:
            e->kind = ExprKind::Text;
            e->name = t.key;
            advance();
            break;
        case Tok::Identifier:
            if (ahead().kind == Tok::LeftParen) {
                e->kind = ExprKind::Call;
                e->name = t.text;
                e->key = t.key;
                // The first step passes the name and the second the parenthesis already seen by
                // ahead().
                advance();
                advance();
                if (current().kind != Tok::RightParen) {
                    e->args.push_back(expression(depth + 1));
                    while (accept(Tok::Comma))
                        e->args.push_back(expression(depth + 1));
                }
                expect(Tok::RightParen);
            } else {
                // Returns at once, since reference() has set the end of the span and measured the
                // node itself.
                return reference(depth);
            }
            break;
        case Tok::LeftParen: {
            advance();
            auto inner = expression(depth + 1);
            expect(Tok::RightParen);
            // No node is added for parentheses; the inner one is marked, and logicalAtTop() relies
            // on that mark.
            inner->parenthesised = true;
            // The parentheses belong to the span, so that a condition reads as written.
            inner->place.line = t.line;
            inner->place.column = t.column;
            inner->place.begin = t.begin;
            finish(inner->place);
            return inner;
        }
        case Tok::Not:
        case Tok::Minus:
        case Tok::Plus:
            advance();
            e->kind = ExprKind::Unary;
            e->op = t.kind;
            // The operand is a factor, so the sign or not binds tighter than any binary operator:
            // not a = b reads as (not a) = b. The added depth bounds a long run of signs.
            e->args.push_back(factor(depth + 1));
            break;
        case Tok::LeftBracket:
            stop(Code::RefusedSet, {}, t);
        default:
            refuseOr(Code::Expected, {QT_TRANSLATE_NOOP("Pascal", "a value"), describe(t)}, t);
        }
        finish(e->place);
        measure(*e);
        return e;
    }

    // Held by reference and not changed, which keeps the token references and pointers used by the
    // methods valid.
    const std::vector<Token>& m_tokens;
    // The index of the next token to read; advance() alone changes it.
    std::size_t m_at = 0;
};

} // namespace

// Gives either the program or the first error. When program() throws, the assignment never
// happens, so result.program stays as it was made and no partial tree gets out.
Parsing parse(const std::vector<Token>& tokens) {
    Parsing result;
    try {
        result.program = Parser(tokens).program();
    } catch (const Stop& stop) {
        result.error = stop.message;
    }
    return result;
}

} // namespace pascal
