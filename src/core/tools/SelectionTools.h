#pragma once

namespace plandera {

class TSelector;
class TToolEngine;

// Registers the element tool ("Sel Element", 15: a click selects the element under it, Shift
// adds or removes, no snapping) and the group tool ("Sel Group", 17: two corners of a rubber
// rectangle select by box) with the engine. Both work through the selector; a right click in
// either calls EndSelection.
void RegisterSelectionTools(TToolEngine& engine, TSelector& selector);

// Leaving the selecting tools: the selection buttons raised, the tool that was current before
// selecting started back, the selection dropped and the alteration bar hidden, the drawing cursor.
void EndSelection(TToolEngine& engine, TSelector& selector);

}  // namespace plandera
