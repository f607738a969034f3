{ Inventory unit: stock keeping with a generic list.
  TODO: persist the stock to a file. }
unit Inventory;

{$mode objfpc}{$H+}
{$IFDEF DEBUG}
  {$ASSERTIONS ON}
{$ENDIF}

interface

uses
  Classes, SysUtils, Generics.Collections;

const
  MaxItems = 1000;
  Mask = $FF00;
  Perms = &755;
  Flags = %1010_0101;
  Rate: Double = 1.5e-3;
  CRLF = #13#10;

type
  TCategory = (catTool, catPart, catOther);
  TCategories = set of TCategory;

  /// <summary>One line of stock.</summary>
  TItem = record
    Name: string;
    Count: Integer;
    Price: Currency;
    Category: TCategory;
  end;

  TStockEvent = procedure(Sender: TObject; const AItem: TItem) of object;

  EStockError = class(Exception);

  { TStock }
  TStock = class(TObject)
  strict private
    FItems: specialize TList<TItem>;
    FOnChange: TStockEvent;
    function GetCount: Integer;
  public
    constructor Create;
    destructor Destroy; override;
    procedure Add(const AName: string; ACount: Integer; APrice: Currency);
    function Total: Currency; virtual;
    class function Describe(const AItem: TItem): string; static;
    property Count: Integer read GetCount;
    property OnChange: TStockEvent read FOnChange write FOnChange;
  end;

implementation

{$region 'TStock'}
constructor TStock.Create;
begin
  inherited Create;
  FItems := specialize TList<TItem>.Create;
end;

destructor TStock.Destroy;
begin
  FreeAndNil(FItems);
  inherited;
end;

function TStock.GetCount: Integer;
begin
  Result := FItems.Count;
end;

procedure TStock.Add(const AName: string; ACount: Integer; APrice: Currency);
var
  Item: TItem;
begin
  if (ACount <= 0) or (AName = '') then
    raise EStockError.CreateFmt('Invalid item ''%s'' (%d)', [AName, ACount]);
  Item.Name := AName;
  Item.Count := ACount;
  Item.Price := APrice;
  Item.Category := catOther;
  FItems.Add(Item);
  if Assigned(FOnChange) then
    FOnChange(Self, Item);
end;

function TStock.Total: Currency;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to FItems.Count - 1 do
    Result := Result + FItems[I].Count * FItems[I].Price;
end;

class function TStock.Describe(const AItem: TItem): string;
begin
  case AItem.Category of
    catTool: Result := 'tool';
    catPart: Result := 'part';
  else
    Result := 'other';
  end;
  Result := Format('%-10s x%d', [AItem.Name, AItem.Count]) + CRLF;
end;
{$endregion}

(* Old-style comment, then the same directive in both forms *)
{$I+} (*$I+*)
procedure Demo;
var
  S: TStock;
  N: Integer;
begin
  S := TStock.Create;
  try
    S.Add('Hammer', 3, 12.5);
    N := 0;
    repeat
      Inc(N);
    until N >= 10;
    while N > 0 do Dec(N, 2);
    WriteLn('Total: ', S.Total:0:2, ' (', S.Count, ' lines)');
  finally
    S.Free;
  end;
end;

end.
