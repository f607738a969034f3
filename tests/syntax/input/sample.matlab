classdef Inventory < handle & matlab.mixin.Copyable
    %INVENTORY Keeps stock counts and a change log.
    %   inv = Inventory("shop") creates an empty inventory.
    %   TODO: add persistence through save/load.

    properties (Access = private)
        Items containers.Map
        Log string = strings(0, 1)
    end

    properties (Constant)
        MaxItems = 0x400u16
        Mask = 0b1010
    end

    events
        StockChanged
    end

    methods
        function obj = Inventory(name)
            arguments
                name (1,1) string = "default"
            end
            obj.Items = containers.Map('KeyType', 'char', 'ValueType', 'double');
            obj.Log(end+1) = "created " + name;
        end

        function total = add(obj, item, amount)
            if amount <= 0 || ~isnumeric(amount)
                error('Inventory:badAmount', 'Amount must be positive, got %g.', amount);
            elseif isKey(obj.Items, item)
                obj.Items(item) = obj.Items(item) + amount;
            else
                obj.Items(item) = amount;
            end
            total = obj.Items(item);
            notify(obj, 'StockChanged');
        end

        function [names, counts] = report(obj)
            names = keys(obj.Items);
            counts = cell2mat(values(obj.Items));
            [counts, order] = sort(counts, 'descend');
            names = names(order);
            for k = 1:numel(names)
                fprintf('%-12s %5d\n', names{k}, counts(k));
            end
        end
    end
end

%% Section: matrices and transposes
A = [1 2 3; 4 5 6];
B = A';                 % conjugate transpose
C = A.' * 2.5e-3;       % plain transpose
v = A(end, end-1:end);  % end as an index
w = {A, 'it''s', "say ""hi"""};
z = [A(1,:)' A(2,:)'];
x = 3 + 4i;
s = sprintf("%d items, %.2f%%", numel(A), 12.5);
f = @(t) t.^2 + sin(t);
g = @cos;
%{
  A block comment.
  FIXME: remove the old plotting code below.
%}

%% Loops and control flow
total = 0;
while total < 100
    total = total + randi(10);
    if mod(total, 7) == 0, continue; end
end
switch lower(s)
    case {'a', 'b'}
        disp('letters')
    otherwise
        disp("other")
end
try
    result = f(linspace(0, pi, ...  continued argument list
        50));
catch err
    warning(err.message);
end
parfor n = 1:4
    y(n) = n^2;
end
!echo shell escape
