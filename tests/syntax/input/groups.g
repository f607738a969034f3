#############################################################################
##
#W  groups.g                A small GAP session file
##
##  Conjugacy classes, a homomorphism and a recursive helper.
##  TODO: cache the character tables
##
#############################################################################

LoadPackage("ctbllib");
SetInfoLevel(InfoWarning, 1);

G := SymmetricGroup(5);
H := AlternatingGroup(5);
Print("Order of S5: ", Size(G), "\n");
Print("A5 is simple: ", IsSimple(H), "\n");

classes := ConjugacyClasses(G);;
sizes := List(classes, Size);
Assert(0, Sum(sizes) = Size(G), "class sizes do not add up");

p := (1,2,3)(4,5);;
q := p^-1 * (1,5);
Display(CycleStructurePerm(q));

## the helper below counts elements of a given order
CountByOrder := function(group, n)
    local count, g;
    count := 0;
    for g in group do
        if Order(g) = n then
            count := count + 1;
        elif Order(g) > n and IsEvenInt(n) then
            continue;
        else
            # nothing to do
        fi;
    od;
    return count;
end;

# lambda functions and ranges
squares := List([1..10], x -> x^2);
evens := Filtered([2, 4 .. 20], IsEvenInt);
half := 3/4 + 1.5e-2;
name := "S5 \"symmetric\"\n";
ch := 'a';
doc := """A triple-quoted
string spans lines""";
r := rec(name := "A5", order := 60, simple := true);
if IsBound(r.order) and r.order <> 0 then
    Unbind(r.simple);
fi;

i := 0;
repeat
    i := i + 1;
until i >= 3 or i = fail;

while i > 0 do
    i := i - 1;
od;

hom := GroupHomomorphismByImages(G, Group((1,2)), [(1,2,3,4,5), (1,2)], [(), (1,2)]);
K := Kernel(hom);
Print(StructureDescription(K), " has index ", Index(G, K), "\n");

DeclareOperation("CountByOrderOp", [IsGroup, IsPosInt]);
InstallMethod(CountByOrderOp, "for a finite group", [IsGroup and IsFinite, IsPosInt],
    function(g, n) return CountByOrder(g, n); end);
Print(CountByOrderOp(G, 2), " involutions, ", infinity > 10^6, "\n");
QUIT;
