namespace app { int unused = 0; }
