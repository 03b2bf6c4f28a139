<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ContextMenu</name>
    <message numerus="yes">
        <source>One step every %n seconds</source>
        <translation>
            <numerusform>One step every %n second</numerusform>
            <numerusform>One step every %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message numerus="yes">
        <source>%n statement(s)</source>
        <translation>
            <numerusform>%n statement</numerusform>
            <numerusform>%n statements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comparison(s)</source>
        <translation>
            <numerusform>%n comparison</numerusform>
            <numerusform>%n comparisons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s)</source>
        <translation>
            <numerusform>%n exchange</numerusform>
            <numerusform>%n exchanges</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message numerus="yes">
        <source>… and %n more cells, not shown</source>
        <translation>
            <numerusform>… and %n more cell, not shown</numerusform>
            <numerusform>… and %n more cells, not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more variables, not shown</source>
        <translation>
            <numerusform>… and %n more variable, not shown</numerusform>
            <numerusform>… and %n more variables, not shown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message numerus="yes">
        <source>Score: %1 right out of %n answered</source>
        <translation>
            <numerusform>Score: %1 right out of %n answered</numerusform>
            <numerusform>Score: %1 right out of %n answered</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunWords</name>
    <message numerus="yes">
        <source>No array assignment in %n statement(s): Ctrl+F8 goes on from here.</source>
        <translation>
            <numerusform>No array assignment in %n statement: Ctrl+F8 goes on from here.</numerusform>
            <numerusform>No array assignment in %n statements: Ctrl+F8 goes on from here.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Fill in the variables after each of the %n statement(s).</source>
        <translation>
            <numerusform>Fill in the variables after the %n statement.</numerusform>
            <numerusform>Fill in the variables after each of the %n statements.</numerusform>
        </translation>
    </message>
</context>
</TS>
